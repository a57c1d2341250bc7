#include "platform/base/guard.h"

#include <gtest/gtest.h>

namespace {

/// The frame loop outlives an exception in a hook, but a test must not.
class CaughtExceptionCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { _before = CaughtExceptionCount(); }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (!std::string_view{test.name()}.starts_with("Survives")) {
            EXPECT_EQ(CaughtExceptionCount(), _before) << "the frame loop caught an exception; see above";
        }
    }

    int _before = 0;
};

}  // namespace

/// A test that throws inside the loop on purpose has a name that starts with "Survives".
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CaughtExceptionCheck);
    return RUN_ALL_TESTS();
}
