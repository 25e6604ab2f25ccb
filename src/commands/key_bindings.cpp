#include "commands/key_bindings.h"

#include "commands/command_numbers.h"

namespace tevo {

// Grouped by command in ascending order; no key code occurs twice.
constinit const std::array<KeyBinding, 224> key_bindings = {{
    {cmd::CursorUp, 0x001E},                // Up
    {cmd::CursorUp, 0x0005},                // CTRL+E
    {cmd::CursorUp, 0x0059},                // Y
    {cmd::CursorUp, 0x0049},                // I
    {cmd::CursorDown, 0x001F},              // Down
    {cmd::CursorDown, 0x0018},              // CTRL+X
    {cmd::CursorDown, 0x0042},              // B
    {cmd::CursorDown, 0x004E},              // N
    {cmd::CursorRight, 0x001C},             // Right
    {cmd::CursorRight, 0x0004},             // CTRL+D
    {cmd::CursorRight, 0x003B},             // ;
    {cmd::CursorLeft, 0x001D},              // Left
    {cmd::CursorLeft, 0x0013},              // CTRL+S
    {cmd::CursorLeft, 0x0041},              // A
    {cmd::WordRight, 0x0006},               // CTRL+F
    {cmd::WordRight, 0xFE5F},               // SHIFT+_
    {cmd::WordLeft, 0x0001},                // CTRL+A
    {cmd::WordLeft, 0xFE3F},                // SHIFT+?
    {cmd::ScrollDown, 0x001A},              // CTRL+Z
    {cmd::ScrollUp, 0x0017},                // CTRL+W
    {cmd::ScreenForward, 0x0003},           // CTRL+C
    {cmd::ScreenForward, 0x00E4},           // f5
    {cmd::ScreenForward, 0xFE1F},           // SHIFT+Down
    {cmd::ScreenBack, 0x0012},              // CTRL+R
    {cmd::ScreenBack, 0x00E3},              // f4
    {cmd::ScreenBack, 0xFE1E},              // SHIFT+Up
    {cmd::AutoScrollForward, 0x1117},       // ^Q W
    {cmd::AutoScrollForward, 0x00EA},       // ROLL UP
    {cmd::AutoScrollBack, 0x111A},          // ^Q Z
    {cmd::AutoScrollBack, 0x00EB},          // ROLL DOWN
    {cmd::DeleteLeft, 0x00EE},              // BS
    {cmd::DeleteLeft, 0x0008},              // CTRL+H
    {cmd::DeleteLeft, 0x0040},              // at sign
    {cmd::DeleteLeft, 0x0047},              // G
    {cmd::DeleteChar, 0x007F},              // code 7Fh
    {cmd::DeleteChar, 0x0007},              // DEL
    {cmd::DeleteChar, 0x0055},              // U
    {cmd::ShortTextRegister, 0xFEE7},       // SHIFT+f8
    {cmd::ShortTextSelect, 0xFEE8},         // SHIFT+f9
    {cmd::ShortTextKey, 0x00F0},            // NFER
    {cmd::InsertToggle, 0x0010},            // INS
    {cmd::InsertToggle, 0x0054},            // T
    {cmd::NewLine, 0x000D},                 // RETURN
    {cmd::NewLine, 0x003A},                 // :
    {cmd::NewLine, 0x0048},                 // H
    {cmd::NewLine, 0x0051},                 // Q
    {cmd::SplitLine, 0xFE0D},               // SHIFT+RETURN
    {cmd::Nothing20, 0x110E},               // ^Q N
    {cmd::DeleteToLineStart, 0x1114},       // ^Q T
    {cmd::DeleteToLineEnd, 0x1115},         // ^Q U
    {cmd::DeleteWord, 0x0014},              // CTRL+T
    {cmd::DeleteLine, 0x0019},              // CTRL+Y
    {cmd::DeleteLine, 0x00E6},              // f7
    {cmd::InsertLine, 0x000E},              // CTRL+N
    {cmd::InsertLine, 0xFEE9},              // SHIFT+f10
    {cmd::DeletePages, 0x0B03},             // ^K C
    {cmd::LineStart, 0x1113},               // ^Q S
    {cmd::LineStart, 0xFE1D},               // SHIFT+Left
    {cmd::LineEnd, 0x1104},                 // ^Q D
    {cmd::LineEnd, 0xFE1C},                 // SHIFT+Right
    {cmd::PageTop, 0x1105},                 // ^Q E
    {cmd::PageBottom, 0x1118},              // ^Q X
    {cmd::PageTopBottom, 0x00EC},           // HOME CLR
    {cmd::ScreenEnd, 0xFEEC},               // SHIFT+HOME CLR
    {cmd::DocumentTop, 0x1112},             // ^Q R
    {cmd::DocumentTop, 0xFEE3},             // SHIFT+f4
    {cmd::DocumentEnd, 0x1103},             // ^Q C
    {cmd::DocumentEnd, 0xFEE4},             // SHIFT+f5
    {cmd::TitleBack, 0xFDEA},               // CTRL+ROLL UP
    {cmd::TitleBack, 0xFE7B},               // SHIFT+{
    {cmd::TitleBack, 0x110F},               // ^Q O
    {cmd::TitleForward, 0xFDEB},            // CTRL+ROLL DOWN
    {cmd::TitleForward, 0xFE7D},            // SHIFT+}
    {cmd::TitleForward, 0x110C},            // ^Q L
    {cmd::ParagraphBack, 0xFD1D},           // CTRL+Left
    {cmd::ParagraphForward, 0xFD1C},        // CTRL+Right
    {cmd::BlockMark, 0x0B02},               // ^K B
    {cmd::Search, 0x1106},                  // ^Q F
    {cmd::Search, 0x00E5},                  // f6
    {cmd::SearchSetFromWord, 0x0B07},       // ^K G/DEL
    {cmd::SearchSetFromWord, 0xFDE7},       // CTRL+f8
    {cmd::SearchBackward, 0xFEEA},          // SHIFT+ROLL UP
    {cmd::SearchBackward, 0xFD1E},          // CTRL+Up
    {cmd::SearchForward, 0xFEEB},           // SHIFT+ROLL DOWN
    {cmd::SearchForward, 0xFD1F},           // CTRL+Down
    {cmd::Replace, 0x1101},                 // ^Q A
    {cmd::Replace, 0xFEE5},                 // SHIFT+f6
    {cmd::InsertCopyString, 0x1109},        // ^Q I/TAB
    {cmd::CopyStringPrompt, 0x0B01},        // ^K A
    {cmd::CheckText, 0x0016},               // CTRL+V
    {cmd::CheckText, 0xFE5A},               // SHIFT+Z
    {cmd::DictionarySearchA, 0x085A},       // GRPH+Z
    {cmd::DictionarySearchB, 0x0846},       // GRPH+F
    {cmd::DictionarySearchC, 0x084B},       // GRPH+K
    {cmd::FileSearchScreen, 0x0853},        // GRPH+S
    {cmd::FileSearchToFile, 0x0840},        // GRPH+at sign
    {cmd::FileSearchPrint, 0x0850},         // GRPH+P
    {cmd::DictionaryUseNote, 0x084E},       // GRPH+N
    {cmd::DictionaryUseMemo, 0x084D},       // GRPH+M
    {cmd::DictionaryUseBoth, 0x0842},       // GRPH+B
    {cmd::DictionaryRegister, 0x0841},      // GRPH+A
    {cmd::TabStopToggle, 0x0B09},           // ^K I/TAB
    {cmd::TabStopToggle, 0xFE09},           // SHIFT+TAB
    {cmd::TabForward, 0x0009},              // TAB
    {cmd::TabForward, 0xFD09},              // CTRL+TAB
    {cmd::TabRulerToggle, 0x0C09},          // ^L I/TAB
    {cmd::TabIndent, 0x0809},               // GRPH+TAB
    {cmd::AlignLeft, 0x084C},               // GRPH+L
    {cmd::AlignLeft, 0x082C},               // GRPH+,
    {cmd::AlignCenter, 0x0843},             // GRPH+C
    {cmd::AlignCenter, 0x082F},             // GRPH+/
    {cmd::AlignRight, 0x0852},              // GRPH+R
    {cmd::AlignRight, 0x082E},              // GRPH+.
    {cmd::GotoPage, 0x110A},                // ^Q J
    {cmd::GotoPage, 0x00E2},                // f3
    {cmd::GotoLine, 0x110B},                // ^Q K
    {cmd::LineMemoryStore, 0x0B0B},         // ^K K
    {cmd::LineMemoryStore, 0x00E7},         // f8
    {cmd::LineMemoryRecall, 0x0B15},        // ^K U
    {cmd::LineMemoryRecall, 0x00E8},        // f9
    {cmd::LineMemoryRecall, 0x0002},        // CTRL+B
    {cmd::LineMemoryClear, 0x0B19},         // ^K Y
    {cmd::LineMemoryClear, 0xFEE6},         // SHIFT+f7
    {cmd::DeletedRestore, 0x0052},          // R
    {cmd::DeletedRestore, 0x0015},          // CTRL+U
    {cmd::DeletedRestore, 0xFE10},          // SHIFT+INS
    {cmd::DeletedClear, 0xFE07},            // SHIFT+DEL
    {cmd::DuplicateLine, 0x0B0F},           // ^K O
    {cmd::PositionSave, 0x110D},            // ^Q M/RETURN
    {cmd::PositionSwap, 0x1110},            // ^Q P/INS
    {cmd::MacroRecord, 0x005E},             // ^
    {cmd::MacroRecord, 0x0B14},             // ^K T
    {cmd::MacroPlay, 0x005C},               // backslash
    {cmd::MacroPlay, 0x0B0D},               // ^K M/RETURN
    {cmd::WordWrapToggle, 0x0B10},          // ^K P/INS
    {cmd::PageNumbersAdd, 0x0C10},          // ^L P/INS
    {cmd::PageNumbersAdd, 0xFEE2},          // SHIFT+f3
    {cmd::PageNumbersDelete, 0x0C04},       // ^L D
    {cmd::PageNumbersDelete, 0xFDE2},       // CTRL+f3
    {cmd::LineNumbersToggle, 0x0B0E},       // ^K N
    {cmd::GraphicGuideToggle, 0x0C06},      // ^L F
    {cmd::FaceToggle, 0x0C12},              // ^L R
    {cmd::DisplayBraille, 0x0C14},          // ^L T
    {cmd::DisplayKana, 0x0C17},             // ^L W
    {cmd::DisplayToggle, 0x0C18},           // ^L X
    {cmd::DisplayToggle, 0x00E1},           // f2
    {cmd::DisplayNabccKanaToggle, 0x0C1A},  // ^L Z
    {cmd::DisplayNabccKanaToggle, 0xFEE1},  // SHIFT+f2
    {cmd::DisplayKatakana, 0x0C0B},         // ^L K
    {cmd::KanaTypeToggle, 0xFE7C},          // SHIFT+vertical bar
    {cmd::KanaTypeToggle, 0x0C0E},          // ^L N
    {cmd::DisplayNabcc, 0x0C05},            // ^L E
    {cmd::Grade2Cycle, 0x0C32},             // ^L 2
    {cmd::Grade2Cycle, 0x085C},             // GRPH+backslash
    {cmd::ReadOnlyToggle, 0x0C0F},          // ^L O
    {cmd::BuzzerToggle, 0x0C01},            // ^L A
    {cmd::ScreenLinesToggle, 0xFDE9},       // CTRL+f10
    {cmd::SpeechDeviceSelect, 0x0C16},      // ^L V
    {cmd::SpeechToggle, 0xFD2E},            // CTRL+.
    {cmd::EchoCharLineToggle, 0xFD33},      // CTRL+3
    {cmd::BreathToggle, 0xFE2C},            // SHIFT+,
    {cmd::BreathToggle, 0xFE3C},            // SHIFT+<
    {cmd::SkipReadToggle, 0xFE35},          // SHIFT+5
    {cmd::ReadModeBraille, 0xFE31},         // SHIFT+1
    {cmd::ReadModeBraille, 0xFE21},         // SHIFT+!
    {cmd::ReadModeKanaBraille, 0xFE32},     // SHIFT+2
    {cmd::ReadModeKanaBraille, 0xFE22},     // SHIFT+"
    {cmd::ReadModeKana, 0xFE33},            // SHIFT+3
    {cmd::ReadModeKana, 0xFE23},            // SHIFT+#
    {cmd::PageLineReadToggle, 0xFE37},      // SHIFT+7
    {cmd::PageLineReadToggle, 0xFE27},      // SHIFT+'
    {cmd::SpeechSpeed, 0xFD2A},             // CTRL+*
    {cmd::StatusReport, 0xFD3D},            // CTRL+=
    {cmd::SpeakPosition, 0xFD2B},           // CTRL++
    {cmd::ReadChar, 0xFD31},                // CTRL+1
    {cmd::TypingEchoToggle, 0xFD32},        // CTRL+2
    {cmd::ReadWord, 0xFE3E},                // SHIFT+>
    {cmd::ReadWord, 0xFE2E},                // SHIFT+.
    {cmd::ReadWord, 0xFE34},                // SHIFT+4
    {cmd::ReadWord, 0xFE24},                // SHIFT+$
    {cmd::ReadLine, 0xFD35},                // CTRL+5
    {cmd::ReadLineToCursor, 0xFD34},        // CTRL+4
    {cmd::ReadLineFromCursor, 0xFD36},      // CTRL+6
    {cmd::ReadAloudScreen, 0xFD30},         // CTRL+0
    {cmd::ReadAloudPage, 0xFD2C},           // CTRL+,
    {cmd::ReadAloudDocument, 0xFD38},       // CTRL+8
    {cmd::ReadAloudToCursor, 0xFD37},       // CTRL+7
    {cmd::ReadAloudFromCursor, 0xFD39},     // CTRL+9
    {cmd::ReadAloudFromCursor, 0x0858},     // GRPH+X
    {cmd::ReadAloudPages, 0xFE30},          // SHIFT+0
    {cmd::PinModeCycle, 0xFE3D},            // SHIFT+=
    {cmd::PinModeCycle, 0x003D},            // =
    {cmd::PinShowLine, 0xFE2A},             // SHIFT+*
    {cmd::PinShowLine, 0x002A},             // *
    {cmd::PinNextLine, 0xFE2B},             // SHIFT++
    {cmd::PinNextLine, 0x002F},             // /
    {cmd::PinPreviousLine, 0x002D},         // -
    {cmd::PinScrollBack, 0x00F1},           // link code F1h
    {cmd::PinScrollForward, 0x00F2},        // link code F2h
    {cmd::LinkOutput, 0xFDE8},              // CTRL+f9
    {cmd::ContentsTool, 0xFDE3},            // CTRL+f4
    {cmd::SiblingTool, 0xFDE4},             // CTRL+f5
    {cmd::Save, 0x00E0},                    // f1
    {cmd::KanaWriteOut, 0x0B13},            // ^K S
    {cmd::InsertFile, 0x0B12},              // ^K R
    {cmd::InsertFile, 0xFDE1},              // CTRL+f2
    {cmd::WriteOut, 0x0B17},                // ^K W
    {cmd::WriteOut, 0xFDE0},                // CTRL+f1
    {cmd::FileDelete, 0x0B04},              // ^K D
    {cmd::FileDelete, 0xFDE5},              // CTRL+f6
    {cmd::Catalog, 0xFDE6},                 // CTRL+f7
    {cmd::InputModeToggle, 0xFE1B},         // SHIFT+ESC
    {cmd::InputModeCycle, 0x00E9},          // f10
    {cmd::LineCountConversion, 0x0B18},     // ^K X
    {cmd::Help, 0xFEE0},                    // SHIFT+f1
    {cmd::InputLevelCycle, 0x000F},         // CTRL+O
    {cmd::Nothing140, 0x000A},              // CTRL+J
    {cmd::Nothing140, 0x0C0C},              // ^L L
    {cmd::ModeMenu1, 0x0C0D},               // ^L M/RETURN
    {cmd::ModeMenu1, 0x00ED},               // HELP
    {cmd::ModeMenu2, 0x0C03},               // ^L C
    {cmd::ModeMenu2, 0xFEED},               // SHIFT+HELP
    {cmd::ModeMenu3, 0x08ED},               // GRPH+HELP
    {cmd::FileMenu, 0x001B},                // ESC
}};

}  // namespace tevo
