// The memory budget (its setting, and what it admits against what the process really holds)
// and the statement budget that ends fuzzed runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "support/test_form.h"
#include "values/values.h"

namespace {

TEST(Memory_Budget, Setting_From_Text)
{
    struct Case {
        const char* Text;
        uint64_t Bytes;
    };
    const uint64_t Default = Default_Memory_Budget;
    const Case Cases[] = {
        {nullptr, Default},
        {"", Default},
        {"123456789", 123456789},
        {"64K", uint64_t(64) << 10},
        {"64k", uint64_t(64) << 10},
        {"512M", uint64_t(512) << 20},
        {"2G", uint64_t(2) << 30},
        {"16g", uint64_t(16) << 30},
        {"0", Default},                     // no budget at all is not a budget
        {"0M", Default},
        {"4T", Default},                    // unknown suffix
        {"4GB", Default},                   // one letter only
        {" 4G", Default},
        {"-1", Default},
        {"1.5G", Default},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", Default},  // past 64 bits
        {"17179869184G", Default},          // 2^34 GiB overflows once multiplied
    };
    for (const Case& C : Cases) EXPECT_EQ(Parse_Memory_Budget(C.Text), C.Bytes) << (C.Text ? C.Text : "(unset)");
    EXPECT_EQ(Default, uint64_t(4) << 30);
}

TEST(Memory_Budget, Admits_What_The_Process_Can_Still_Hold)
{
    TTest_Form T;
    TMemory_Budget& M = T.F.Memory;
    M.Limit = UINT64_MAX;
    ASSERT_TRUE(Memory_Fits(T.F, 1));  // first use: measures
    ASSERT_TRUE(M.Measured);
    EXPECT_FALSE(Memory_Fits(T.F, UINT64_MAX));  // more than the process already holds allows

    // Room for 16 MiB above what is held now.
    M.Limit = M.Reading + (uint64_t(16) << 20);
    EXPECT_TRUE(Memory_Fits(T.F, uint64_t(8) << 20));
    EXPECT_FALSE(Memory_Fits(T.F, uint64_t(17) << 20));
    EXPECT_FALSE(Memory_Fits(T.F, M.Limit + 1));
    // Many small requests exhaust the estimate but not the budget: nothing was allocated,
    // so the fresh measure taken then admits them all.
    for (int I = 0; I < 1000; ++I) ASSERT_TRUE(Memory_Fits(T.F, 64 << 10)) << I;

    // What the process really allocates counts, whoever allocated it.
    auto Held = std::make_unique<char[]>(size_t(12) << 20);
    std::memset(Held.get(), 1, size_t(12) << 20);
    EXPECT_FALSE(Memory_Fits(T.F, uint64_t(8) << 20));
    Held.reset();
    EXPECT_TRUE(Memory_Fits(T.F, uint64_t(8) << 20));
    EXPECT_EQ(M.Refusals, 4u);
}

TEST(Statement_Budget, Ends_An_Endless_Loop_As_End_Would)
{
    for (int64_t Budget : {int64_t(0), int64_t(1), int64_t(7), int64_t(1000)}) {
        TTest_Form T;
        T.F.Statement_Budget = Budget;
        T.Run("LABEL L\nDIM N%\nL:\nN% = N% + 1\nPRINT N%\nGOTO L\n");
        EXPECT_TRUE(T.Platform.Errors.empty()) << Budget;
        EXPECT_EQ(T.F.Statement_Budget, 0) << Budget;
        // LABEL, DIM and the label's line, then three statements a turn: the output stops
        // where the budget did, the N-th number after 3 + 3 (N - 1) + 2 statements.
        std::string Expected;
        for (int64_t N = 1; 3 * N + 2 <= Budget; ++N) Expected += std::to_string(N) + "\n";
        EXPECT_EQ(T.Platform.Printed, Expected) << Budget;
    }
    // A line of 695 characters counts as 1 + 695 * 695 / 4096 = 118 statements.
    TTest_Form Long;
    Long.F.Statement_Budget = 200;
    Long.Run("LABEL L\nDIM N%\nL:\nN% = N% + 1 + 0 * LEN(\"" + std::string(670, 'x') + "\")\nPRINT N%\nGOTO L\n");
    EXPECT_TRUE(Long.Platform.Errors.empty());
    EXPECT_EQ(Long.Platform.Printed, "1\n");
    EXPECT_EQ(Long.F.Statement_Budget, 0);

    // A line that weighs more than the whole budget is not started, even as the first one.
    TTest_Form Heavy;
    Heavy.F.Statement_Budget = 100;
    Heavy.Run("PRINT LEN(\"" + std::string(700, 'x') + "\")\nPRINT 2\n");
    EXPECT_EQ(Heavy.Platform.Printed, "");
    EXPECT_EQ(Heavy.F.Statement_Budget, 0);

    TTest_Form Unlimited;
    Unlimited.Run("DIM N%\nN% = 3\nPRINT N%\n");
    EXPECT_EQ(Unlimited.Platform.Printed, "3\n");
    EXPECT_EQ(Unlimited.F.Statement_Budget, -1);
}

}  // namespace
