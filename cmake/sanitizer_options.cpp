// The settings that every program built with the sanitizers starts with; ASAN_OPTIONS adds to them and overrides them.

#ifdef __SANITIZE_ADDRESS__

// The runtime watches the thread-local blocks of libraries that are opened late, such as a graphics driver. It takes a
// block that starts 16 bytes past a page for one that carries the header of an older C library than ours, reads the
// two words before it as its place and length, and the leak checker then reads wild memory as the program ends. Where
// a block falls depends on all that was allocated before it, so some programs fail so at every run and the others
// never. Unwatched, the blocks are still searched for pointers, as the heap blocks that they are.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {  // NOLINT
  return "intercept_tls_get_addr=0";
}

#endif
