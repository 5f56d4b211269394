// What every program built with the address sanitizer asks of it.

#ifdef __SANITIZE_ADDRESS__

/// The leak check would otherwise guess where a loaded library's thread-local block lies from the sixteen
/// bytes before it, as an old C library laid them out. Today's takes such blocks from the heap, where those
/// bytes are the allocator's own; a block that starts a page (the graphics driver's shader compiler has one)
/// then has the check read a range that is not there, and the program fails at its end. The blocks are
/// scanned all the same, as memory that the dynamic linker allocated.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
