// Fuzz target: any source text run as a whole program, headless, with a statement budget
// (so endless loops end) and a small memory budget. Dialogs answer at once, started programs
// and links fail, and every file-system call of the interpreter fails as on a disk that
// refuses everything, so file statements take their own error paths and nothing real is
// read, written, deleted or opened (devices included).
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <sanitizer/allocator_interface.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "state/form1.h"
#include "host/host.h"
#include "support/test_form.h"

namespace {

// Statements one input may start, and the memory its data may grow by: enough for every
// program test, small enough that a loop building the largest texts allowed still ends
// within seconds under the sanitizers.
constexpr int64_t Statements_Per_Run = 3000;
constexpr uint64_t Memory_Per_Run = uint64_t(256) << 10;

bool Sandboxed = false;       // a fuzzed program is running
std::string Artifact_Prefix;  // where libFuzzer writes its reports (-artifact_prefix)

// True when Path may be used: always outside a fuzzed run, and for libFuzzer's own reports,
// written from its crash, timeout and memory handlers while a run is in progress.
bool Allowed(const char* Path)
{
    if (!Sandboxed) return true;
    if (Path == nullptr || std::strncmp(Path, Artifact_Prefix.c_str(), Artifact_Prefix.size()) != 0)
        return false;
    const char* Name = Path + Artifact_Prefix.size();
    for (const char* Kind : {"crash-", "timeout-", "oom-", "leak-", "slow-unit-"})
        if (std::strncmp(Name, Kind, std::strlen(Kind)) == 0 && std::strchr(Name, '/') == nullptr)
            return true;
    return false;
}

template <typename TFunction> TFunction* Real(const char* Name)
{
    return reinterpret_cast<TFunction*>(dlsym(RTLD_NEXT, Name));
}

// Output and dialogs: nothing is kept (a program may print large texts thousands of times);
// questions get their first answer.
struct TFuzz_Platform : TFake_Platform {
    void Message_Box(const std::string&) override {}
    bool Ask_Yes_No(const std::string&) override { return true; }
    int Message_Dialog(TMessage_Kind, const std::string&, bool) override { return 1; }
    bool Input_Query(const std::string&, const std::string&, std::string&) override { return true; }
    void Show_Error(const std::string&, const std::string&) override {}
    void Send_To_Editor(const std::string&) override {}
    void Echo_Print(const std::string&, bool) override {}
};

}  // namespace

// The file-system calls the interpreter makes, replaced for the whole process: while a
// fuzzed program runs they fail with EACCES; otherwise (libFuzzer reading its corpus) they
// go through to the C library.
#define VELMORA_GUARD(Name, Failure, ...)                                                         \
    if (!Allowed(Path)) {                                                                         \
        errno = EACCES;                                                                           \
        return Failure;                                                                           \
    }                                                                                             \
    static auto* Next = Real<decltype(Name)>(#Name);                                              \
    return Next(__VA_ARGS__)

// The mode the open calls take after Flags only when they create a file.
#define VELMORA_CREATION_MODE(Flags)                                                              \
    mode_t Mode = 0;                                                                              \
    if ((Flags) & (O_CREAT | O_TMPFILE)) {                                                        \
        va_list Rest;                                                                             \
        va_start(Rest, Flags);                                                                    \
        Mode = va_arg(Rest, mode_t);                                                              \
        va_end(Rest);                                                                             \
    }

extern "C" {
FILE* fopen(const char* Path, const char* Mode) { VELMORA_GUARD(fopen, nullptr, Path, Mode); }
FILE* fopen64(const char* Path, const char* Mode) { VELMORA_GUARD(fopen64, nullptr, Path, Mode); }
int open(const char* Path, int Flags, ...)
{
    VELMORA_CREATION_MODE(Flags);
    VELMORA_GUARD(open, -1, Path, Flags, Mode);
}
int open64(const char* Path, int Flags, ...)
{
    VELMORA_CREATION_MODE(Flags);
    VELMORA_GUARD(open64, -1, Path, Flags, Mode);
}
int openat(int Directory, const char* Path, int Flags, ...)
{
    VELMORA_CREATION_MODE(Flags);
    VELMORA_GUARD(openat, -1, Directory, Path, Flags, Mode);
}
int stat(const char* Path, struct stat* Info) { VELMORA_GUARD(stat, -1, Path, Info); }
int lstat(const char* Path, struct stat* Info) { VELMORA_GUARD(lstat, -1, Path, Info); }
int statvfs(const char* Path, struct statvfs* Info) { VELMORA_GUARD(statvfs, -1, Path, Info); }
int access(const char* Path, int Mode) { VELMORA_GUARD(access, -1, Path, Mode); }
int chdir(const char* Path) { VELMORA_GUARD(chdir, -1, Path); }
int mkdir(const char* Path, mode_t Mode) { VELMORA_GUARD(mkdir, -1, Path, Mode); }
int rmdir(const char* Path) { VELMORA_GUARD(rmdir, -1, Path); }
int unlink(const char* Path) { VELMORA_GUARD(unlink, -1, Path); }
int remove(const char* Path) { VELMORA_GUARD(remove, -1, Path); }
int rename(const char* Path, const char* Target) { VELMORA_GUARD(rename, -1, Path, Target); }
int chmod(const char* Path, mode_t Mode) { VELMORA_GUARD(chmod, -1, Path, Mode); }
int truncate(const char* Path, off_t Length) { VELMORA_GUARD(truncate, -1, Path, Length); }
int setxattr(const char* Path, const char* Key, const void* Value, size_t Size, int Flags)
{
    VELMORA_GUARD(setxattr, -1, Path, Key, Value, Size, Flags);
}
int removexattr(const char* Path, const char* Key) { VELMORA_GUARD(removexattr, -1, Path, Key); }
ssize_t getxattr(const char* Path, const char* Key, void* Value, size_t Size)
{
    VELMORA_GUARD(getxattr, -1, Path, Key, Value, Size);
}
DIR* opendir(const char* Path) { VELMORA_GUARD(opendir, nullptr, Path); }

int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    for (int I = 1; I < *Argc; ++I)
        if (std::strncmp((*Argv)[I], "-artifact_prefix=", 17) == 0) Artifact_Prefix = (*Argv)[I] + 17;
    return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size > 20000) return 0;  // long sources say nothing short ones do not, only slower
    static TFuzz_Platform Platform;
    TTest_Form T;
    T.F.Platform = &Platform;
    T.Files_Platform.Can_Start = false;
    T.Files_Platform.Can_Open_Links = false;
    T.F.Statement_Budget = Statements_Per_Run;
    // Above what the process holds now (libFuzzer's corpus grows), so that an input meets
    // the same budget whenever it runs.
    T.F.Memory.Limit = __sanitizer_get_current_allocated_bytes() + Memory_Per_Run;
    T.F.Random.seed(1);  // RND repeats, so that every finding replays
    Sandboxed = true;
    T.Run(std::string(reinterpret_cast<const char*>(Data), Size));
    Close_All_Files(T.F);
    Sandboxed = false;
    return 0;
}
}
