// The runtime folder of sessions that have none (a service, a container, a CI job).
#include "host/qt/runtime_folder.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void Provide_Runtime_Folder()
{
    const char* Current = std::getenv("XDG_RUNTIME_DIR");
    if (Current != nullptr && *Current != '\0')
        return;
    std::string Folder = "/tmp/velmora-runtime-" + std::to_string(getuid());
    mkdir(Folder.c_str(), 0700);
    // A folder of that name that is not ours alone (made by someone else, or open to others)
    // is not used: a fresh one of our own is.
    struct stat Info {};
    const bool Ours = lstat(Folder.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode) &&
                      Info.st_uid == getuid() && (Info.st_mode & 077) == 0;
    if (!Ours) {
        std::string Template = "/tmp/velmora-runtime-XXXXXX";
        if (mkdtemp(Template.data()) == nullptr)
            return;
        Folder = Template;
    }
    setenv("XDG_RUNTIME_DIR", Folder.c_str(), 1);
}
