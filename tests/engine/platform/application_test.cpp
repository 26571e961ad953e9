/*
 * Runs headless applications and watches how they end, either by a signal during Run or by a call
 * of Leave. Both ask mayLeave, whose canStay tells whether a refusal counts, and a witness in the
 * scene counts the losses of focus.
 */
#include "engine/platform/application.h"
#include "support/stage_test.h"

#include <csignal>

namespace corvane::test {
namespace {

/// Counts the times it lost focus.
struct FocusWitness : Node {
    void OnFocusChange(bool hasFocus) override { losses += !hasFocus; }

    int losses = 0;
};

TEST(Application, EveryEndingSignalLosesFocusFirstAndEndsTheLoop)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        engine::Application application({.headless = true});
        auto& witness = application.GetStage().Scene().Add<FocusWitness>();
        std::vector<bool> asked;
        application.mayLeave = [&](bool canStay) {
            asked.push_back(canStay);
            return false;
        };
        // Raised from inside the loop, since under the default handling these signals would end
        // the test program itself.
        witness.After(0.1f, [signal] { std::raise(signal); });
        application.Run();
        EXPECT_EQ(witness.losses, 1) << signal;
        EXPECT_THAT(asked, testing::ElementsAre(false)) << "nobody is there to answer " << signal;
    }
    // std::signal returns the handler it replaces, which is how the test learns what was set.
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_DFL) << "the loop gives the signals back";
}

TEST(Application, AWayOutThatIsRefusedGivesFocusBack)
{
    engine::Application application({.headless = true});
    auto& witness = application.GetStage().Scene().Add<FocusWitness>();
    bool mayGo = false;
    application.mayLeave = [&](bool canStay) { return canStay && mayGo; };

    EXPECT_FALSE(application.Leave(true));
    EXPECT_TRUE(application.GetStage().HasFocus());
    EXPECT_TRUE(application.Leave(false)) << "where nobody can answer, it goes anyway";
    application.SetFocus(true);
    mayGo = true;
    EXPECT_TRUE(application.Leave(true));
    EXPECT_FALSE(application.GetStage().HasFocus());
    // One loss for each Leave. The refused one gave focus back, and SetFocus restored it before
    // the last.
    EXPECT_EQ(witness.losses, 3);
}

} // namespace
} // namespace corvane::test
