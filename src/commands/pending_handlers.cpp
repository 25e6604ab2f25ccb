/*
 * Empty bodies that give a set of command handlers a definition, so that code naming them links.
 * Each has the common handler signature, takes the editor and returns without touching it, so a
 * caller such as a macro replay simply goes on to its next step. A name may have one definition in
 * the program: adding a body elsewhere while its line stays here gives a duplicate symbol, and
 * removing the line without a new body leaves any reference unresolved.
 */
#include "commands/handlers.h"

// Commands whose behaviour is not built yet do nothing, like an unbound key. Whoever builds
// one deletes its line here and defines it in the file of its subsystem.

namespace tevo {

// The parameter is unnamed because nothing reads it. RunCommand calls the handler of a table entry
// without testing for null, so a command in the table needs a function even when it has no effect.
void ShortTextRegister(Editor&) {}
void ShortTextSelect(Editor&) {}
void Search(Editor&) {}
void SearchSetFromWord(Editor&) {}
void SearchBackward(Editor&) {}
void SearchForward(Editor&) {}
void Replace(Editor&) {}
void InsertCopyString(Editor&) {}
void CopyStringPrompt(Editor&) {}
void CheckText(Editor&) {}
void DictionarySearchA(Editor&) {}
void DictionarySearchB(Editor&) {}
void DictionarySearchC(Editor&) {}
void FileSearchScreen(Editor&) {}
void FileSearchToFile(Editor&) {}
void FileSearchPrint(Editor&) {}
void DictionaryUseNote(Editor&) {}
void DictionaryUseMemo(Editor&) {}
void DictionaryUseBoth(Editor&) {}
void DictionaryRegister(Editor&) {}
void TabRulerToggle(Editor&) {}
void WordWrapToggle(Editor&) {}
void LineNumbersToggle(Editor&) {}
void GraphicGuideToggle(Editor&) {}
void FaceToggle(Editor&) {}
void DisplayNabccKanaToggle(Editor&) {}
void DisplayKatakana(Editor&) {}
void KanaTypeToggle(Editor&) {}
void DisplayNabcc(Editor&) {}
void Grade2Cycle(Editor&) {}
void ReadOnlyToggle(Editor&) {}
void BuzzerToggle(Editor&) {}
void ScreenLinesToggle(Editor&) {}
void SpeechDeviceSelect(Editor&) {}
void SpeechToggle(Editor&) {}
void EchoCharLineToggle(Editor&) {}
void BreathToggle(Editor&) {}
void SkipReadToggle(Editor&) {}
void ReadModeMenu(Editor&) {}
void ReadModeBraille(Editor&) {}
void ReadModeKanaBraille(Editor&) {}
void ReadModeKana(Editor&) {}
void PageLineReadToggle(Editor&) {}
void SpeechSpeed(Editor&) {}
void StatusReport(Editor&) {}
void SpeakPosition(Editor&) {}
void ReadChar(Editor&) {}
void TypingEchoToggle(Editor&) {}
// WordRight and WordLeft call this directly once the cursor is in its new place, so a body here
// also changes what those two moves do.
void ReadWord(Editor&) {}
void ReadLine(Editor&) {}
void ReadLineToCursor(Editor&) {}
void ReadLineFromCursor(Editor&) {}
void ReadAloudScreen(Editor&) {}
void ReadAloudPage(Editor&) {}
void ReadAloudDocument(Editor&) {}
void ReadAloudToCursor(Editor&) {}
void ReadAloudFromCursor(Editor&) {}
void ReadAloudPages(Editor&) {}
void PinModeCycle(Editor&) {}
void PinShowLine(Editor&) {}
void PinNextLine(Editor&) {}
void PinPreviousLine(Editor&) {}
void PinScrollBack(Editor&) {}
void PinScrollForward(Editor&) {}
void LinkOutput(Editor&) {}
void ContentsTool(Editor&) {}
void SiblingTool(Editor&) {}
void KanaWriteOut(Editor&) {}
void Catalog(Editor&) {}
void InputModeToggle(Editor&) {}
void KanaRomajiToggle(Editor&) {}
void InputModeCycle(Editor&) {}
void Help(Editor&) {}
void InputLevelCycle(Editor&) {}
void ModeMenu1(Editor&) {}
void ModeMenu2(Editor&) {}
void ModeMenu3(Editor&) {}

}  // namespace tevo
