/*
 * Takes snapshots of the allocator's figures and writes them as text in two independent ways.
 * MemoryLogger appends a row to a global table when it is called, while DebugProfiler builds a
 * line from its own update and keeps just the last. The table is a growing history, which nothing
 * here trims.
 */
#include "tools/diagnostics/MemoryReports.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Time.h"

namespace Vornhalt {

ENGINE_REGISTER(DebugProfiler);

namespace {

struct MemoryTable {
    std::string text = "Tag, Allocated, Reserved, UnusedReserved, UsedHeapSize, Frame\n";
};

double Mebibytes(std::int64_t bytes) {
    return static_cast<double>(bytes) / 1024 / 1024;
}

} // namespace

void MemoryLogger::Log(std::string_view tag) {
    const Engine::Memory::Figures memory = Engine::Memory::Current();
    // The values must stay in the column order of MemoryTable's header.
    const std::string line =
        Engine::Format("{0} , {1}, {2}, {3}, {4}, {5}", tag, memory.allocated, memory.reserved,
                       memory.unusedReserved, memory.heapUsed, Engine::Time::Frame());
    Engine::Global<MemoryTable>().text += line + "\n";
    Engine::Log::Info(line);
}

void MemoryLogger::Dump() {
    Engine::Log::Info(Table());
}

const std::string& MemoryLogger::Table() {
    return Engine::Global<MemoryTable>().text;
}

std::string DebugProfiler::Report() {
    const Engine::Memory::Figures memory = Engine::Memory::Current();
    // The unused part of what is reserved: 64 of 256 MiB gives 0.25, printed as 25.0%. With
    // nothing reserved it is 0, which avoids dividing by zero.
    const double freeShare = memory.reserved > 0 ? static_cast<double>(memory.unusedReserved) /
                                                       static_cast<double>(memory.reserved)
                                                 : 0;
    return Engine::Format("Heap {0:0.0}Mb Used {1:0.0}Mb TotalAlloc {2:0.0}Mb TotalReserved {3:0.0}Mb "
                          "UnusedRes {4:0.0}Mb {5:0.0}%",
                          Mebibytes(memory.heapSize), Mebibytes(memory.heapUsed), Mebibytes(memory.allocated),
                          Mebibytes(memory.reserved), Mebibytes(memory.unusedReserved), freeShare * 100);
}

void DebugProfiler::OnUpdate() {
    if (Engine::Time::Real() <= lastSample + 1)
        return;
    lastReport = Report();
    Engine::Log::Info(lastReport);
    // The next second counts from this report, so a long frame brings one report, not several to
    // catch up.
    lastSample = Engine::Time::Real();
}

} // namespace Vornhalt
