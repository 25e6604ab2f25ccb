#pragma once

// Every editor command, one line each: X(number, name, state). The numbers are fixed (menus,
// the key macro, the braille field editor and the key map refer to commands by number) and
// run 0, 1, 2, ... in this order. The name is the handler's name and the name of the
// command's number in `cmd::`.
//
// State BUILT: the handler `void Name(Editor&)` is defined in the file of its subsystem.
// State PENDING: the command is not built yet; its key beeps and says so (command_table.cpp
// makes the handler). Building a command means writing its handler and turning its line to
// BUILT; nothing else needs to change.
//
// The numbers (command_numbers.h), the handler declarations (handlers.h) and the command table
// (command_table.cpp) are all made from this list.

// clang-format off
#define TEVO_COMMANDS(X) \
  X(0, CursorUp, BUILT) \
  X(1, CursorDown, BUILT) \
  X(2, CursorRight, BUILT) \
  X(3, CursorLeft, BUILT) \
  X(4, WordRight, BUILT) \
  X(5, WordLeft, BUILT) \
  X(6, ScrollDown, BUILT) \
  X(7, ScrollUp, BUILT) \
  X(8, ScreenForward, BUILT) \
  X(9, ScreenBack, BUILT) \
  X(10, AutoScrollForward, BUILT) \
  X(11, AutoScrollBack, BUILT) \
  X(12, DeleteLeft, BUILT) \
  X(13, DeleteChar, BUILT) \
  X(14, ShortTextRegister, BUILT) \
  X(15, ShortTextSelect, BUILT) \
  X(16, ShortTextKey, BUILT) \
  X(17, InsertToggle, BUILT) \
  X(18, NewLine, BUILT) \
  X(19, SplitLine, BUILT) \
  X(20, Nothing20, BUILT) \
  X(21, DeleteToLineStart, BUILT) \
  X(22, DeleteToLineEnd, BUILT) \
  X(23, DeleteWord, BUILT) \
  X(24, DeleteLine, BUILT) \
  X(25, InsertLine, BUILT) \
  X(26, DeletePages, BUILT) \
  X(27, LineStart, BUILT) \
  X(28, LineEnd, BUILT) \
  X(29, PageTop, BUILT) \
  X(30, PageBottom, BUILT) \
  X(31, PageTopBottom, BUILT) \
  X(32, ScreenEnd, BUILT) \
  X(33, DocumentTop, BUILT) \
  X(34, DocumentEnd, BUILT) \
  X(35, TitleBack, BUILT) \
  X(36, TitleForward, BUILT) \
  X(37, ParagraphBack, BUILT) \
  X(38, ParagraphForward, BUILT) \
  X(39, BlockMark, BUILT) \
  X(40, Search, BUILT) \
  X(41, SearchSetFromWord, BUILT) \
  X(42, SearchBackward, BUILT) \
  X(43, SearchForward, BUILT) \
  X(44, Replace, BUILT) \
  X(45, InsertCopyString, BUILT) \
  X(46, CopyStringPrompt, BUILT) \
  X(47, CheckText, BUILT) \
  X(48, DictionarySearchA, BUILT) \
  X(49, DictionarySearchB, BUILT) \
  X(50, DictionarySearchC, BUILT) \
  X(51, FileSearchScreen, BUILT) \
  X(52, FileSearchToFile, BUILT) \
  X(53, FileSearchPrint, BUILT) \
  X(54, DictionaryUseNote, BUILT) \
  X(55, DictionaryUseMemo, BUILT) \
  X(56, DictionaryUseBoth, BUILT) \
  X(57, DictionaryRegister, BUILT) \
  X(58, TabStopToggle, BUILT) \
  X(59, TabForward, BUILT) \
  X(60, TabRulerToggle, BUILT) \
  X(61, TabIndent, BUILT) \
  X(62, AlignLeft, BUILT) \
  X(63, AlignCenter, BUILT) \
  X(64, AlignRight, BUILT) \
  X(65, GotoPage, BUILT) \
  X(66, GotoLine, BUILT) \
  X(67, LineMemoryStore, BUILT) \
  X(68, LineMemoryRecall, BUILT) \
  X(69, LineMemoryClear, BUILT) \
  X(70, DeletedRestore, BUILT) \
  X(71, DeletedClear, BUILT) \
  X(72, DuplicateLine, BUILT) \
  X(73, PositionSave, BUILT) \
  X(74, PositionSwap, BUILT) \
  X(75, MacroRecord, BUILT) \
  X(76, MacroPlay, BUILT) \
  X(77, WordWrapToggle, BUILT) \
  X(78, PageNumbersAdd, BUILT) \
  X(79, PageNumbersDelete, BUILT) \
  X(80, LineNumbersToggle, BUILT) \
  X(81, GraphicGuideToggle, BUILT) \
  X(82, FaceToggle, BUILT) \
  X(83, DisplayBraille, BUILT) \
  X(84, DisplayKana, BUILT) \
  X(85, DisplayToggle, BUILT) \
  X(86, DisplayNabccKanaToggle, BUILT) \
  X(87, DisplayKatakana, BUILT) \
  X(88, KanaTypeToggle, BUILT) \
  X(89, DisplayNabcc, BUILT) \
  X(90, Grade2Cycle, BUILT) \
  X(91, ReadOnlyToggle, BUILT) \
  X(92, BuzzerToggle, BUILT) \
  X(93, ScreenLinesToggle, BUILT) \
  X(94, SpeechDeviceSelect, BUILT) \
  X(95, SpeechToggle, BUILT) \
  X(96, EchoCharLineToggle, BUILT) \
  X(97, BreathToggle, BUILT) \
  X(98, SkipReadToggle, BUILT) \
  X(99, ReadModeMenu, BUILT) \
  X(100, ReadModeBraille, BUILT) \
  X(101, ReadModeKanaBraille, BUILT) \
  X(102, ReadModeKana, BUILT) \
  X(103, PageLineReadToggle, BUILT) \
  X(104, SpeechSpeed, BUILT) \
  X(105, StatusReport, BUILT) \
  X(106, SpeakPosition, BUILT) \
  X(107, ReadChar, BUILT) \
  X(108, TypingEchoToggle, BUILT) \
  X(109, ReadWord, BUILT) \
  X(110, ReadLine, BUILT) \
  X(111, ReadLineToCursor, BUILT) \
  X(112, ReadLineFromCursor, BUILT) \
  X(113, ReadAloudScreen, BUILT) \
  X(114, ReadAloudPage, BUILT) \
  X(115, ReadAloudDocument, BUILT) \
  X(116, ReadAloudToCursor, BUILT) \
  X(117, ReadAloudFromCursor, BUILT) \
  X(118, ReadAloudPages, BUILT) \
  X(119, PinModeCycle, BUILT) \
  X(120, PinShowLine, BUILT) \
  X(121, PinNextLine, BUILT) \
  X(122, PinPreviousLine, BUILT) \
  X(123, PinScrollBack, BUILT) \
  X(124, PinScrollForward, BUILT) \
  X(125, LinkOutput, BUILT) \
  X(126, ContentsTool, BUILT) \
  X(127, SiblingTool, BUILT) \
  X(128, Save, BUILT) \
  X(129, KanaWriteOut, BUILT) \
  X(130, InsertFile, BUILT) \
  X(131, WriteOut, BUILT) \
  X(132, FileDelete, BUILT) \
  X(133, Catalog, BUILT) \
  X(134, InputModeToggle, BUILT) \
  X(135, KanaRomajiToggle, BUILT) \
  X(136, InputModeCycle, BUILT) \
  X(137, LineCountConversion, BUILT) \
  X(138, Help, BUILT) \
  X(139, InputLevelCycle, BUILT) \
  X(140, Nothing140, BUILT) \
  X(141, ModeMenu1, BUILT) \
  X(142, ModeMenu2, BUILT) \
  X(143, ModeMenu3, BUILT) \
  X(144, FileMenu, BUILT)

// clang-format on
