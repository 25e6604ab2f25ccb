#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"

namespace tevo::platform {

// The parameters of a control sequence: fields separated by ';', sub-fields by ':'. An empty
// (sub-)field is -1. Numbers are clamped, so garbage never overflows.
using CsiFields = std::vector<std::vector<int64_t>>;
CsiFields parse_csi_fields(std::string_view params);
// Sub-field `sub` of field `field`, or `fallback` when absent or empty.
int64_t csi_value(const CsiFields& f, size_t field, size_t sub, int64_t fallback);

// The key of a kitty functional key code (the Private Use Area numbers, Escape, Enter, Tab,
// Backspace); PcKey::none for a code that is not one.
PcKey kitty_functional_key(uint32_t code);

// Decodes the kitty key report `CSI key:shifted:base ; mods:event ; text u` (`params` is what
// stands between CSI and 'u'). The key is taken from the base-layout field when the terminal
// sends it, so keys are known by position. nullopt for nothing usable.
std::optional<PcKeyEvent> decode_kitty_key(std::string_view params);

// The modifiers and event type of the legacy forms `CSI n ; mods:event ~` and
// `CSI 1 ; mods:event A` as the kitty protocol extends them.
void decode_kitty_modifiers(const CsiFields& f, PcKeyEvent& event);

}  // namespace tevo::platform
