// Linked into the sanitized program only. AddressSanitizer would take the
// fault signals for its own reports; the program has handlers for them that
// put the terminal back before it dies, and the tests send it those signals.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0";
}
