// The environment of test programs, set before any test runs: no display and no sound card
// are needed, and session runs (which the children inherit) use the built-in font and a fixed
// date. A value given from outside is kept.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef TQ_TEST_SESSIONS
        setenv("TQ_FONT", "builtin", 0);
        setenv("TQ_TODAY", "2024-03-15", 0);
#endif
    }
};

const TestEnvironment environment;

}  // namespace
