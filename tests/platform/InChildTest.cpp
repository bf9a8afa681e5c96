/*
 * Runs four lambdas through Run_In_Child and checks how the end of each is reported, with the
 * returned or thrown text where there is one.
 */
#include "support/InChild.h"

#include "platform/values/Failure.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

TEST(InChildTest, TellsWhetherTheWorkReturnedThrewDiedOrHung)
{
    const ChildOutcome returned = Run_In_Child(10s, [] { return QString("done"); });
    EXPECT_EQ(returned.end, ChildOutcome::Returned);
    EXPECT_EQ(returned.text, "done");

    const ChildOutcome threw = Run_In_Child(10s, []() -> QString { throw Failure("refused"); });
    EXPECT_EQ(threw.end, ChildOutcome::Threw);
    EXPECT_EQ(threw.text, "refused");

    EXPECT_EQ(Run_In_Child(10s, []() -> QString { std::abort(); }).end, ChildOutcome::Died);

    const ChildOutcome hung = Run_In_Child(200ms, [] {
        for (;;)
            std::this_thread::sleep_for(1h);
        // Never reached: it gives the lambda its QString return type, while the 200 ms limit ends
        // the child.
        return QString();
    });
    EXPECT_EQ(hung.end, ChildOutcome::TimedOut);
}
