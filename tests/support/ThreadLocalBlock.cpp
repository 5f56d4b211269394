// A library whose thread-local storage each thread is given on its first use, as a library that is loaded
// late has it: the graphics driver's shader compiler is one.

namespace {

thread_local char block[24];

} // namespace

extern "C" void* ThreadLocalBlock() {
    return block;
}
