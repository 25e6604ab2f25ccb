#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tevo {

// The numbers of the device-independent speech commands.
enum class SpeechCommand : uint8_t {
  BeginUtterance = 1,
  EndUtterance = 2,
  TextMode = 3,
  LiteralMode = 4,
  SetSpeed = 5,
  Pause = 6,
  AlternateVoice = 7,
  MainVoice = 8,
  ResetDevice = 9,
  Flush = 10,
};

// How the other ASCII characters below 0x60 reach a device.
enum class AsciiForm : uint8_t { itself, name };
// Which driver a device's bytes go through.
enum class SpeechBus : uint8_t { none, printer_port, board };

// The byte forms of one device. Device 2 (two-byte JIS) and the mode commands of device 1 have
// rules of their own in the command code; everything that is only strings is here.
struct SpeechDeviceForm {
  SpeechBus bus;
  std::string_view begin;       // BeginUtterance
  std::string_view end;         // EndUtterance
  std::string_view main_voice;  // empty: the device has no voices
  std::string_view alternate_voice;
  std::string_view pause_lead;  // sent by Pause whatever breath_pause says
  std::string_view pause;       // sent by Pause with breath_pause on
  std::string_view speed_lead;  // SetSpeed: before the speed byte
  std::string_view speed_tail;  // SetSpeed: after the speed byte
  uint8_t speed_base;           // the byte for speed '1'; later speeds count from it
  int8_t speed_step;            // +1 up, -1 down per speed step
  bool speed_drains;
  std::string_view reset;  // ResetDevice, after emptying the queue
  bool reset_drains;
  // speak_char's forms of the marks and the blank.
  std::string_view apostrophe, asterisk, question, tilde, blank;
  AsciiForm other_ascii;
};

inline constexpr std::string_view kStx = "\x02";

// Devices 4, 5 and 7 speak one command language; only the way their bytes go differs.
constexpr SpeechDeviceForm colon_command_form(SpeechBus bus) {
  return {bus,
          "\x02\x81",
          ":R9\x03",
          "\x02\x81"
          "H4 \x03",
          "\x02\x81"
          "H5 \x03",
          ":R9",
          "\xA4",
          "\x02\x81\x03\x02\x81S",
          " \x03",
          '9',
          -1,
          true,
          "\x02\x81\x03",
          true,
          "'",
          "*",
          "?",
          "\xA4",
          " ",
          AsciiForm::name};
}

inline constexpr std::array<SpeechDeviceForm, 8> kSpeechDeviceForms = {{
    // 0: no device
    {SpeechBus::none,  "", "", "", "", "", "", "", "", '1', 1, false, "", false, "", "", "", "", "",
     AsciiForm::itself},
    // 1: VSS on the printer port
    {SpeechBus::printer_port,
     "!",
     "\r\n",
     "@P3\r\n",
     "@P5\r\n",
     "",
     ",",
     "@S",
     "\r\n",
     '1',
     1,
     false,
     "@E\r\n@V\r\n",
     true,
     "^",
     "^{2}",
     "?",
     ",",
     " ",
     AsciiForm::itself},
    // 2: YL-NTT on the printer port (two-byte JIS; its commands are built in the code)
    {SpeechBus::printer_port,
     "",
     "\xA1\x0A",
     "",
     "",
     "",
     "",
     "  \\S",
     "\r\n",
     '8',
     -1,
     true,
     "",
     false,
     "",
     "",
     "",
     "\xA4",
     " ",
     AsciiForm::itself},
    // 3: VSU on the printer port
    {SpeechBus::printer_port,
     "\x02\x81",
     "\x03",
     "\x02\x81"
     "F3 \x03",
     "\x02\x81"
     "F5 \x03",
     "",
     "\xA4",
     "\x02\x05\x03\x02\x06\x03\x02\x81S",
     " \x03",
     '9',
     -1,
     true,
     "\x02\x05\x03\x02\x06\x03",
     true,
     "'",
     "*",
     "?",
     "\xA4",
     " ",
     AsciiForm::name},
    // 4: AOK board
    colon_command_form(SpeechBus::board),
    // 5: OTOJIRO on the printer port
    colon_command_form(SpeechBus::printer_port),
    // 6: NTT board
    {SpeechBus::board,
     " ",
     "\x03",
     " \\F \x03",
     " \\M \x03",
     "",
     "\xA4",
     "  \\S",
     "\x03",
     '8',
     -1,
     false,
     "",
     false,
     "",
     "",
     "",
     "\xA4",
     "",
     AsciiForm::itself},
    // 7: BRPC board
    colon_command_form(SpeechBus::board),
}};

inline const SpeechDeviceForm& speech_device_form(int device) {
  return kSpeechDeviceForms[device >= 0 && device < 8 ? device : 0];
}

}  // namespace tevo
