// Defaults for the sanitizer builds, linked into every program of such a build.
//
// The GL driver is loaded with dlopen and keeps dynamic thread-local storage; the
// leak checker's tracer, walking those blocks at exit, can read a stale entry and
// crash after every test has passed ("Tracer caught signal 11"), depending only on
// how the libraries happen to lie in memory. Not intercepting __tls_get_addr keeps
// the tracer off those blocks; leaks in our own heap are still found. A setting in
// ASAN_OPTIONS still wins over this one.

extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
