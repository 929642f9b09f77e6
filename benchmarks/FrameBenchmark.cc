// The two halves of a frame, on the real composition and its real window. The triggers are stopped, so nothing runs
// but what is measured. "CPU" is that of all threads of the process, the driver's included.

#include "base/CompositionEntry.h"
#include "composition/Composition.h"
#include "composition/Instance.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Process.h"
#include "platform/gl/OpenGl.h"
#include "runtime/QozRuntime.h"

#include <benchmark/benchmark.h>

#include <thread>

using namespace qoz;
using namespace qoz::composition;

namespace {

Instance &top()
{
    return *Instance::find("Top");
}

void runFrameEvent()
{
    static QozReal time;
    Top__02Rilk1__RenderLayersToWindow__requestedFrame(time += 1. / 60);
    top().finishEvents();
}

QozAudioSamples noise()
{
    const QozAudioSamples buffer = QozAudioSamples_alloc(QozAudioSamples_bufferSize);
    std::ranges::generate(items(buffer), [] { return QozReal_random(-0.1, 0.1); });
    return buffer;
}

/// Sets the composition to the benchmark's number of bars, and fills its history with sound.
void prepare(benchmark::State &state)
{
    const int64_t bars = state.range(0);
    const char *bins = bars == 38 ? R"("127")" : bars == 307 ? R"("1023")" : R"("2047")";
    qozSetInputPortValue("CalculateAmplitudeForFrequencies__frequencyBins", bins);
    qozSetInputPortValue("MakeList27__2", bars == 2047 ? "1" : "0.3");
    for (int buffer = 0; buffer < 10; ++buffer) {
        Top__02Rilk1__ReceiveLiveAudio__receivedChannels(makeList<QozAudioSamples_Type>({noise(), noise()}));
        runFrameEvent();
    }
    if (takeString(qozGetPortValue("AllowChanges2__value", QozSerialization_Text)) != std::to_string(bars))
        state.SkipWithError("The composition has another number of bars.");
}

/// From the trigger until the scene is handed to the renderer.
void frameEvent(benchmark::State &state)
{
    prepare(state);
    for ([[maybe_unused]] auto iteration : state)
        runFrameEvent();
}

/// From a scene that was just handed over until its pixels are complete.
void draw(benchmark::State &state)
{
    prepare(state);
    auto &node = *static_cast<RenderLayersToWindowState *>(top().instanceData(nodeIndex("RenderLayersToWindow")));
    for ([[maybe_unused]] auto iteration : state) {
        QozSceneRenderer_setRootSceneObject(node.sceneRenderer, node.scene);
        QozWindowOpenGl_executeWithWindowContext(node.window, [&](QozGlContext context) {
            qoz_layer_render_window_draw(context, &node);
            glFinish();
        });
    }
}

void byBars(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("bars")->Arg(38)->Arg(307)->Arg(2047);
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(frameEvent)->Apply(byBars);
BENCHMARK(draw)->Apply(byBars);

} // namespace

int main(int argc, char **argv)
{
    platform::tuneAllocatorForFrames();
    benchmark::Initialize(&argc, argv);
    std::jthread measuring{[] {
        qozSetup();
        qozSetInputPortValue("ReceiveLiveAudio__device", R"({"name":"none: the benchmark makes its own sound"})");
        qozInstanceInit();
        Top__02Rilk1__FireOnStart__started();
        top().finishEvents();

        benchmark::RunSpecifiedBenchmarks();

        qozInstanceFini();
        qozCleanup();
        isStopped = true;
        platform::wakeMainLoop();
    }};
    while (!isStopped)
        platform::runMainLoopTurn(true);
}
