/*
 * Loads the stub library, calls every function that `nm` lists as exported, and then checks which
 * libraries it depends on. The names come from the library itself, so an added or removed export
 * shows up in the count.
 */
#include "harness/Harness.h"
#include "runner/Process.h"

#include <dlfcn.h>

using namespace qoz::test;
using namespace testing;

TEST(Stub, ExportsTwentyFiveFunctionsThatDoNothingAndNeedsOnlyTheCLibrary)
{
    // Only names are printed, without addresses or imported symbols, so the output can be split at
    // white space.
    Process symbols{{"nm", "--dynamic", "--defined-only", "--just-symbols", STUB}};
    ASSERT_EQ(symbols.wait(), 0);
    void *library = dlopen(STUB, RTLD_NOW);
    ASSERT_NE(library, nullptr);

    int count = 0;
    std::istringstream names{symbols.output()};
    for (std::string name; names >> name; ++count) {
        // All functions are called through one signature with two null arguments. The result means
        // something only for those that return a pointer, so it is checked by name below.
        void *result = reinterpret_cast<void *(*)(void *, void *)>(dlsym(library, name.c_str()))(nullptr, nullptr);
        if (name.starts_with("get") || name == "qozGetPortValue") {
            EXPECT_EQ(result, nullptr) << name;
        }
    }
    EXPECT_EQ(count, 25);

    // The shell returns the status of the last `grep`, which is 1 when no line is left. Any needed
    // library besides libc would be printed and give 0, and the output then names it.
    Process needed{{"sh", "-c", "readelf --dynamic " STUB " | grep NEEDED | grep -v libc.so"}};
    EXPECT_EQ(needed.wait(), 1) << needed.output();
}
