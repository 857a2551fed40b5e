// The memory budget: how much the process may have allocated before a program's growing
// data (arrays, texts built by functions and by joining) is refused with an error.
#include "values/values.h"

#include <cstdlib>
#include <malloc.h>

#include "state/form1.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN_ALLOCATOR 1
#endif
#ifdef VELMORA_ASAN_ALLOCATOR
// Declared here: gcc ships the sanitizer runtime that has it but not its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// A request at least this large is always checked against a fresh measure; smaller ones are
// added to an estimate, so that the hot paths of short texts cost an addition only.
constexpr uint64_t Measure_Threshold = uint64_t(1) << 20;

// Bytes the process has allocated now, by the allocator's own count.
uint64_t Allocated_Bytes()
{
#ifdef VELMORA_ASAN_ALLOCATOR
    // The sanitizer's allocator replaces the C library's, whose counters then stay empty.
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 M = mallinfo2();
    return static_cast<uint64_t>(M.uordblks) + static_cast<uint64_t>(M.hblkhd);
#endif
}

}  // namespace

uint64_t Parse_Memory_Budget(const char* Text)
{
    if (Text == nullptr) return Default_Memory_Budget;
    uint64_t Value = 0;
    const char* C = Text;
    if (*C < '0' || *C > '9') return Default_Memory_Budget;
    for (; *C >= '0' && *C <= '9'; ++C) {
        uint64_t Digit = static_cast<uint64_t>(*C - '0');
        if (Value > (UINT64_MAX - Digit) / 10) return Default_Memory_Budget;
        Value = Value * 10 + Digit;
    }
    int Shift = 0;
    switch (*C) {
    case 'k': case 'K': Shift = 10; ++C; break;
    case 'm': case 'M': Shift = 20; ++C; break;
    case 'g': case 'G': Shift = 30; ++C; break;
    default: break;
    }
    if (*C != '\0' || Value == 0 || Value > (UINT64_MAX >> Shift)) return Default_Memory_Budget;
    return Value << Shift;
}

uint64_t Memory_Budget_From_Environment()
{
    return Parse_Memory_Budget(std::getenv("VELMORA_MEMORY_BUDGET"));
}

bool Memory_Fits(TForm1& F, uint64_t Bytes)
{
    TMemory_Budget& M = F.Memory;
    if (Bytes > M.Limit) {
        ++M.Refusals;
        return false;
    }
    // The estimate only over-counts (frees are not seen), so a request it admits fits; one it
    // does not admit is decided on a fresh measure.
    if (M.Measured && Bytes < Measure_Threshold && M.Requested <= M.Limit - Bytes &&
        M.Reading <= M.Limit - Bytes - M.Requested) {
        M.Requested += Bytes;
        return true;
    }
    M.Reading = Allocated_Bytes();
    M.Requested = 0;
    M.Measured = true;
    if (M.Reading > M.Limit || Bytes > M.Limit - M.Reading) {
        ++M.Refusals;
        return false;
    }
    M.Requested = Bytes;
    return true;
}

bool Text_Fits(TForm1& F, uint64_t Length)
{
    if (Length > F.Memory.Limit / Text_Copies) {
        ++F.Memory.Refusals;
        return false;
    }
    return Memory_Fits(F, Length * Text_Copies);
}
