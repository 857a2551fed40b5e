// Format_Number and Canonical_Fraction against the library conversions on COUNT values of
// every kind the unit test draws (in the proportions of their shares), in THREADS threads,
// with both decimal separators.
//   check_rounding COUNT [THREADS] [SEED]
// Prints the count, the differences (the first ten of them) and the time; exits 1 on any.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/rounding_samples.h"

int main(int Argc, char** Argv)
{
    if (Argc < 2) {
        std::fprintf(stderr, "usage: check_rounding COUNT [THREADS] [SEED]\n");
        return 2;
    }
    const unsigned long long Count = std::strtoull(Argv[1], nullptr, 10);
    const unsigned Threads = Argc > 2 ? static_cast<unsigned>(std::atoi(Argv[2])) : 1;
    const unsigned long long Seed = Argc > 3 ? std::strtoull(Argv[3], nullptr, 10) : 20261213;
    if (Threads < 1) return 2;
    std::atomic<unsigned long long> Differences{0};
    std::mutex Output;
    auto Start = std::chrono::steady_clock::now();
    std::vector<int> Cycle;
    for (int Kind = 0; Kind < Rounding_Kind_Count; ++Kind)
        Cycle.insert(Cycle.end(), static_cast<size_t>(Rounding_Kinds[Kind].Share), Kind);
    auto Work = [&](unsigned Index) {
        TForm1 F;
        TRounding_Samples Samples(Seed + Index);
        for (unsigned long long J = 0; Index + J * Threads < Count; ++J) {
            // The kinds in turn, each separator for blocks of 65536 values.
            F.Decimal_Separator = (J >> 16) % 2 ? ',' : '.';
            long double V = Samples.Next(Cycle[J % Cycle.size()]);
            std::string Difference = Rounding_Disagreement(F, V);
            if (!Difference.empty() && ++Differences <= 10) {
                std::lock_guard<std::mutex> Lock(Output);
                std::printf("difference: %s\n", Difference.c_str());
            }
        }
    };
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T) Workers.emplace_back(Work, T);
    for (std::thread& W : Workers) W.join();
    std::chrono::duration<double> Spent = std::chrono::steady_clock::now() - Start;
    std::printf("%llu values, %llu differences, %.0f s (%u threads, seed %llu)\n", Count, Differences.load(),
                Spent.count(), Threads, Seed);
    return Differences == 0 ? 0 : 1;
}
