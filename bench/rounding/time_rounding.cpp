// Nanoseconds a value of Canonical_Fraction and Format_Number over four sets of values:
// results of program arithmetic (1E-6 to 1E9), and long doubles of random bits within
// 2^-40..2^40, within 2^-170..2^170 and of any exponent.
//   time_rounding [ROUNDS]    (5 when not given)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "support/rounding_samples.h"

namespace {

using TClock = std::chrono::steady_clock;

// The values are timed in chunks short enough to run undisturbed most of the time: each
// chunk counts with its best of the rounds, so a busy machine slows the result down less.
constexpr size_t Chunk = 8192;

template <class TBody>
double Best_Nanoseconds(int Rounds, size_t Count, TBody Body)
{
    double Total = 0;
    for (size_t First = 0; First < Count; First += Chunk) {
        double Best = 1e300;
        for (int R = 0; R < Rounds; ++R) {
            auto Start = TClock::now();
            Body(First, std::min(Count, First + Chunk));
            std::chrono::duration<double, std::nano> Spent = TClock::now() - Start;
            Best = std::min(Best, Spent.count());
        }
        Total += Best;
    }
    return Total / static_cast<double>(Count);
}

}  // namespace

int main(int Argc, char** Argv)
{
    int Rounds = Argc > 1 ? std::atoi(Argv[1]) : 5;
    if (Rounds < 1) Rounds = 1;
    // Each set: its name, the generator of a value and the number of values.
    struct TSet {
        const char* Name;
        long double (*Draw)(TRounding_Samples& Samples, std::mt19937_64& Random);
        size_t Count;
    };
    const TSet Sets[] = {
        {"arithmetic 1E-6..1E9", [](TRounding_Samples& S, std::mt19937_64&) { return S.Next(7); }, 1 << 20},
        {"any in 2^-40..2^40",
         [](TRounding_Samples&, std::mt19937_64& R) {
             return Long_Double_Of(R() | (uint64_t(1) << 63), static_cast<unsigned>(16383 - 40 + R() % 81), R() % 2);
         },
         1 << 20},
        {"any in 2^-170..2^170", [](TRounding_Samples& S, std::mt19937_64&) { return S.Next(2); }, 1 << 18},
        {"any exponent", [](TRounding_Samples& S, std::mt19937_64&) { return S.Next(0); }, 1 << 14},
    };
    TForm1 F;
    std::printf("%-22s %12s %12s\n", "values", "Canonical", "Format");
    for (const TSet& Set : Sets) {
        TRounding_Samples Samples(42);
        std::mt19937_64 Random(42);
        std::vector<long double> Values(Set.Count);
        for (long double& V : Values) V = Set.Draw(Samples, Random);
        size_t Positive = 0, Length = 0;
        double Canonical = Best_Nanoseconds(Rounds, Values.size(), [&](size_t First, size_t End) {
            for (size_t I = First; I < End; ++I) Positive += Canonical_Fraction(Values[I]) > 0;
        });
        double Format = Best_Nanoseconds(Rounds, Values.size(), [&](size_t First, size_t End) {
            for (size_t I = First; I < End; ++I) Length += Format_Number(F, Values[I]).size();
        });
        std::printf("%-22s %9.1f ns %9.1f ns\n", Set.Name, Canonical, Format);
        // The results are used, so neither loop is optimised away.
        if (Length == 0 || Positive == 0) std::printf("(%zu %zu)\n", Length, Positive);
    }
    return 0;
}
