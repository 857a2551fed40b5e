// The private runtime folder Qt expects (XDG_RUNTIME_DIR), provided when the session has none.
#pragma once

// Sets XDG_RUNTIME_DIR to a folder of this user's alone (/tmp/velmora-runtime-UID, mode 0700,
// made when missing) when it is unset or empty, so Qt neither warns nor makes one of its own.
// Leaves the environment as it is when no such folder can be had.
void Provide_Runtime_Folder();
