#pragma once

#include "catalog/catalog_record.h"
#include "commands/command_state.h"
#include "editor/document.h"
#include "editor/edit_state.h"
#include "editor/loop_state.h"
#include "editor/page_store.h"
#include "editor/search_state.h"
#include "editor/short_texts.h"
#include "files/file_state.h"
#include "files/filer_state.h"
#include "platform/platform.h"
#include "print/printer_port.h"
#include "serial/link.h"
#include "shell/settings.h"
#include "shell/shell_state.h"
#include "speech/speech_state.h"
#include "translate/text_input_state.h"
#include "translate/translate_state.h"
#include "ui/braille_field_state.h"
#include "ui/keyboard_state.h"
#include "ui/prompt_state.h"
#include "ui/screen_state.h"

namespace tevo {

// The whole program's state, passed to every operation. Each subsystem keeps its part in a
// plain struct of its own; nothing here is global.
struct Editor {
  platform::Platform platform;
  Settings settings;
  ShellState shell;
  DocumentState doc;
  EditState edit;
  PageStore store;
  ShortTexts short_texts;
  LoopState loop;
  CommandState commands;
  KeyboardState keys;
  ScreenState screen;
  PromptState prompt;
  TranslateState translate;
  TextInputState text_input;
  FileState files;
  CatalogRecord catalog;
  FilerState filer;
  PrinterPortState printer;
  SpeechState speech;
  LinkState link;
  SearchState search;
  BrailleFieldState field;
};

// The link driver's view of the editor: its state, the settings, the cursor column, and hooks
// to the keyboard, speech and the questions (serial/link.cpp).
SerialLink serial_link(Editor& ed);

}  // namespace tevo
