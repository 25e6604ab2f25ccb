// libspeechd keeps a few bytes of glib for the life of the process (its connection
// bookkeeping); they are not this program's to free. The leak checker of the sanitizer build
// asks for this list by name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libglib-2.0.so\nleak:libspeechd.so\n";
}
