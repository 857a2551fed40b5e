// Nanoseconds a value of Canonical_Fraction and Format_Number over three sets of values:
// results of program arithmetic (1E-6 to 1E9), long doubles within 2^-170..2^170, and long
// doubles of any exponent.
//   time_rounding [ROUNDS]    (5 when not given; the best round counts)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/rounding_samples.h"

namespace {

using TClock = std::chrono::steady_clock;

template <class TBody>
double Best_Nanoseconds(int Rounds, size_t Count, TBody Body)
{
    double Best = 1e300;
    for (int R = 0; R < Rounds; ++R) {
        auto Start = TClock::now();
        Body();
        std::chrono::duration<double, std::nano> Spent = TClock::now() - Start;
        if (Spent.count() < Best) Best = Spent.count();
    }
    return Best / static_cast<double>(Count);
}

}  // namespace

int main(int Argc, char** Argv)
{
    int Rounds = Argc > 1 ? std::atoi(Argv[1]) : 5;
    if (Rounds < 1) Rounds = 1;
    struct TSet {
        const char* Name;
        int Kind;  // of Rounding_Kinds
    };
    const TSet Sets[] = {{"arithmetic 1E-6..1E9", 7}, {"within 2^+-170", 2}, {"any exponent", 0}};
    TForm1 F;
    std::printf("%-22s %12s %12s\n", "values", "Canonical", "Format");
    for (const TSet& Set : Sets) {
        TRounding_Samples Samples(42);
        std::vector<long double> Values(1 << 20);
        for (long double& V : Values) V = Samples.Next(Set.Kind);
        size_t Positive = 0, Length = 0;
        double Canonical = Best_Nanoseconds(Rounds, Values.size(), [&] {
            for (long double V : Values) Positive += Canonical_Fraction(V) > 0;
        });
        double Format = Best_Nanoseconds(Rounds, Values.size(), [&] {
            for (long double V : Values) Length += Format_Number(F, V).size();
        });
        std::printf("%-22s %9.1f ns %9.1f ns\n", Set.Name, Canonical, Format);
        // The results are used, so neither loop is optimised away.
        if (Length == 0 || Positive == 0) std::printf("(%zu %zu)\n", Length, Positive);
    }
    return 0;
}
