// The version text: printed by --version and shown as the main window's first caption.
#pragma once

inline constexpr const char* Velmora_Version_Text = "VELMORA V 0.9.29i9";
