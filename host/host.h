// Host and run control: source intake, the run sequence, the main loop and the statements
// that control the run as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TForm1;

// --- Start-up and source intake --------------------------------------------------------
// Start-up of the interpreter state (tables, separator probe, language, random seed).
void Form_Create(TForm1& F);
// Takes a program text from the editor (WM_COPYDATA, dwData 40). Ignored while a source
// is being run or when Data_Kind is not 40.
void On_Source_Received(TForm1& F, uint32_t Data_Kind, const std::string& Bytes);
// Timer1 tick: starts Run_Program when a run was requested.
void Timer1_Timer(TForm1& F);

// --- Run sequence ----------------------------------------------------------------------
void Run_Program(TForm1& F);
void Init_Analyseur_De_Ligne(TForm1& F);
