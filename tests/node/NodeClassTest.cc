// The classes' own arithmetic. Values are written as JSON, as a runner would write them.

#include "harness/Harness.h"
#include "node/Lone.h"

using namespace qoz;
using namespace qoz::node;
using namespace qoz::test;
using namespace testing;

namespace {

// The node is a temporary that is torn down when the call returns, so nothing carries over between
// calls. Classes that remember need a `Lone` of their own.
template <class Class>
std::string run(std::initializer_list<const char *> inputs)
{
    return Lone<Class>{}(inputs);
}

// The expected text goes through the list type's own `getString`, so comparisons don't depend on
// how coordinates are printed.
std::string points(std::initializer_list<QozPoint2d> values)
{
    return takeString(QozList_QozPoint2d_getString(Retained{makeList<QozPoint2d_Type>(values)}));
}

std::string channel(size_t count, const std::function<double(size_t)> &sample)
{
    const Retained samples{QozAudioSamples_alloc(count)};
    for (size_t i = 0; i < count; ++i)
        samples->samples[i] = sample(i);
    return takeString(QozAudioSamples_getString(samples));
}

std::string steady(size_t count, double value)
{
    return channel(count, [=](size_t) { return value; });
}

using Nodes = LeakChecked;

} // namespace

TEST_F(Nodes, ListsOfUnequalLengthAreContinuedEachInItsOwnWay)
{
    // A single factor applies to the whole other list, and an empty list leaves the other as it
    // is, as if multiplied by 1.
    EXPECT_EQ(run<MultiplyRealLists>({"[2,3,4]", "[10]"}), "[20,30,40]");
    EXPECT_EQ(run<MultiplyRealLists>({"[]", "[2,3]"}), "[2,3]");
    EXPECT_EQ(run<MultiplyPointLists>({R"(["2,3"])", R"(["1,1","2,4"])"}), points({{2, 3}, {4, 12}}));
    // Here a missing point adds nothing: 2,2 has no partner and stays 2,2.
    EXPECT_EQ(run<AddPointLists>({R"(["10,20"])", R"(["1,1","2,2"])"}), points({{11, 21}, {2, 2}}));
    // The shorter list goes on by its last step: 1, 3 becomes 1, 3, 5, 7. A single value has no
    // step and repeats, and an empty list counts as zeros.
    EXPECT_EQ(run<MergeXY>({"[1,3]", "[0,0,0,0]"}), points({{1, 0}, {3, 0}, {5, 0}, {7, 0}}));
    EXPECT_EQ(run<MergeXY>({"[1,2,3]", "[4]"}), points({{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(run<MergeXY>({"[]", "[1,2]"}), points({{0, 1}, {0, 2}}));
}

TEST_F(Nodes, NumbersAtTheirEdges)
{
    EXPECT_EQ(run<MultiplyReals>({"[]"}), "1");
    // Halves round away from zero, NaN becomes 0, and values beyond 64 bits stop at the nearest
    // limit.
    for (auto [real, rounded] : {std::pair{"2.5", "3"},
                                 {"-2.5", "-3"},
                                 {"NaN", "0"},
                                 {"1e300", "9223372036854775807"},
                                 {"-Infinity", "-9223372036854775808"}})
        EXPECT_EQ(run<Round>({real}), rounded);
    // Both ends are included, so 5 values from 0 to 1 lie 1/4 apart. One value is the start, and a
    // negative count gives none.
    for (auto [count, values] : {std::pair{"5", "[0,0.25,0.5,0.75,1]"}, {"1", "[0]"}, {"-3", "[]"}})
        EXPECT_EQ(run<MakeRealsAlongCurve>({"0", "1", R"("linear")", R"("in")", count}), values);
    EXPECT_THAT(logOf([] {
                    EXPECT_EQ(run<MakeRealsAlongCurve>({"0", "1", "", "", "9223372036854775807"}), "[]");
                }),
                HasSubstr("Couldn't allocate"));
    EXPECT_EQ(run<Calculate>({R"({"expressions":["a*2"]})", R"({"keys":["a"],"values":[21]})"}), "42");
    EXPECT_EQ(run<Calculate>({"", ""}), "0");
}

TEST_F(Nodes, AllowChangesAndHoldListRemember)
{
    Lone<AllowIntegerChanges> changes;
    std::string passed;
    for (const char *value : {"5", "5", "7", "7", "3"})
        if (const std::string output = changes({value}); changes.isDoorOpen())
            passed += output;
    // The first 5 only sets what later values are compared with. The repeats keep the door shut,
    // so just 7 and 3 pass.
    EXPECT_EQ(passed, "73");

    Lone<HoldAudioList> hold;
    const std::string initial = "[" + steady(1, 1) + "]", fresh = "[" + steady(1, 2) + "]";
    EXPECT_EQ(hold({initial.c_str()}), initial);
    EXPECT_EQ(hold({nullptr, fresh.c_str()}), fresh);
    // Sending the initial value again doesn't displace the list held since the second input's
    // event.
    EXPECT_EQ(hold({initial.c_str()}), fresh);
}

TEST_F(Nodes, CopiesContinueTheShorterListsLinearly)
{
    Lone<CopyLayer> copy;
    copy({R"({"sceneObject":{"type":"group"}})", R"(["0,0","1,0"])", "[10,30]", R"(["1,1","1,1","1,1","2,3"])"});
    const auto copies = items(copy.output<QozLayer>().sceneObject.childObjects);
    ASSERT_EQ(copies.size(), 4);
    // The longest list sets the count, 4. Translations 0, 1 run on to 3 and angles 10, 30 to 70,
    // while the fourth scale is given outright.
    EXPECT_FLOAT_EQ(copies[3].transform.translation.x, 3);
    EXPECT_FLOAT_EQ(copies[3].transform.scale.y, 3);
    EXPECT_NEAR(QozTransform_getEuler(copies[3].transform).z, 70 * 0.0174532925, 1e-6);

    // The angles and scales keep their earlier values, yet an empty list of positions leaves
    // nothing to draw.
    copy({nullptr, "[]"});
    EXPECT_FALSE(QozLayer_isPopulated(copy.output<QozLayer>()));
}

TEST_F(Nodes, CombinedLayersTurnAboutTheCentreOfTheirBounds)
{
    Lone<MakeColorLayer> bar;
    const std::string layers = "[" + bar({"", "", R"("3,4")", "0", "2", "1"}) + "]";
    Lone<CombineLayers> combine;
    combine({R"("-1,1")", "90", R"("3,1")", layers.c_str()});
    const QozBox box = QozSceneObject_bounds(combine.output<QozLayer>().sceneObject);
    // The 2 by 1 bar is stretched to 6 by 1, then turned upright. Its bounds must centre on -1,1.
    // Turning counterclockwise about the origin instead would carry the bar's centre from 3,4
    // through 9,4 to -4,9, and so to -5,10.
    EXPECT_THAT((std::array{box.center.x, box.center.y, box.size.x, box.size.y}),
                Pointwise(FloatNear(1e-5), {-1, 1, 1, 6}));
}

TEST_F(Nodes, LoudnessRampsOnceAndChannelsAreSummed)
{
    Lone<AdjustLoudness> adjust;
    const std::string ones = "[" + steady(512, 1) + "]";
    const auto sample = [&](size_t i) { return items(adjust.output<QozList_QozAudioSamples>())[0].samples[i]; };
    const std::string ramp = adjust({ones.c_str(), "1"});
    // The first buffer ramps from 0 to 1 over 512 samples. Sample 51 lies at 0.0996, below 0.1,
    // where the gain is 10t^5. Sample 256 lies at 0.5, where it is t^4 = 0.0625.
    EXPECT_NEAR(sample(51), 10 * std::pow(51 / 512., 5), 1e-10);
    EXPECT_DOUBLE_EQ(sample(256), 0.0625);
    // A new loudness without new audio changes nothing. The 0.5 isn't remembered as a starting
    // point either, or the next buffer would ramp up from it.
    EXPECT_EQ(adjust({nullptr, "0.5"}), ramp);
    EXPECT_EQ(adjust({ones.c_str(), "1"}), ones);
    // The ramp down starts at the old gain, 1. By the next buffer it is over, and the negative
    // loudness gives silence.
    adjust({ones.c_str(), "-2"});
    EXPECT_EQ(sample(0), 1);
    EXPECT_EQ(adjust({ones.c_str()}), "[" + steady(512, 0) + "]");

    Lone<MixAudioChannels> mix;
    mix({("[" + steady(1000, 0.5) + "," + steady(2, 0.25) + ",null]").c_str()});
    const auto mixed = mix.output<QozAudioSamples>();
    ASSERT_EQ(mixed.sampleCount, 512);
    // The long channel is cut to 512 samples, the short one counts as silence after its second
    // sample, and the null is skipped: 0.5 + 0.25, then 0.5 alone.
    EXPECT_THAT((std::array{mixed.samples[1], mixed.samples[2], mixed.samplesPerSecond}),
                ElementsAre(0.75, 0.5, 48000));
}

TEST_F(Nodes, AmplitudesComeFromTheLatestFrameOrTheMeanOfSeveral)
{
    const auto sine = [](size_t i) { return std::sin(2 * M_PI * 40 * i / 2048); };
    const double full = 860.16 * (2 * std::sqrt(40) + 1);
    Lone<CalculateAmplitudes> analyse;
    const auto peak = [&] { return QozListGetValue_QozReal(analyse.output<QozList_QozReal>(), 40); };

    // Four buffers of 512 fill one frame of 2048. Each holds exactly 10 cycles, so together they
    // form an unbroken sine of 40.
    for (int buffer = 0; buffer < 4; ++buffer)
        analyse({channel(512, sine).c_str(), R"("1023")", R"("none")"});
    EXPECT_NEAR(peak(), full, full * 1e-5);

    // This holds two whole frames, one of sine and one of silence, whose mean is half the height.
    // The last 100 samples don't fill a frame and don't count.
    analyse({channel(2 * 2048 + 100, [&](size_t i) { return i < 2048 ? sine(i) : 0; }).c_str()});
    EXPECT_NEAR(peak(), full / 2, full * 1e-5);
    analyse({""});
    EXPECT_NEAR(peak(), full, full * 1e-5) << "A long buffer leaves the history alone.";

    EXPECT_EQ(analyse({"", R"("3")"}), "[0,0,0]");
}
