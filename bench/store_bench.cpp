// Writing and reading a large project file, each next to a memcpy of the same byte count.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "model/defaults.h"
#include "model/store.h"
#include "store/open.h"
#include "store/save.h"

namespace {

using namespace tessarel;

// A note of one sentence (about 110 bytes, some of it outside ASCII).
std::string note_text(std::size_t i) {
    // The running number makes each note's text different; the em dash and check mark are several
    // bytes each in UTF-8, so the notes are not plain ASCII.
    return "Note " + std::to_string(i) +
           ": the partners agree on the plan for the next work package and its deliverables — ✓ reviewed";
}

// Appends count notes numbered from serial and advances serial, so numbers stay unique across
// every list filled from the same counter; each note gets an empty second field and true as its
// third.
void fill(Notes& notes, std::size_t count, std::size_t& serial) {
    for (std::size_t i = 0; i < count; ++i) notes.push_back(Note{note_text(serial++), "", true});
}

// About 5 MB of file: some 40,000 notes over every list and item.
Project large_project() {
    // The generated project is built in UTC.
    const TimeZone utc = TimeZone::utc();
    Project p = default_project(utc);
    std::size_t serial = 0;
    // 33 lists of 800 notes make 26,400 notes. The loop below adds 200 × (25 + 12 × 2 + 5 × 6) =
    // 15,800 more, 42,200 in the project.
    constexpr std::size_t per_list = 800;
    for (Notes* n :
         {&p.working_name.notes,     &p.idea.introduction,    &p.idea.main_idea,           &p.idea.abstract,
          &p.idea.short_description, &p.scope.partner_tasks,  &p.scope.objectives,         &p.scope.activities,
          &p.scope.work_plan,        &p.scope.tasks,          &p.timeline.milestones,      &p.scripting.notes,
          &p.team.project_team,      &p.team.project_leader,  &p.team.industrial_partners, &p.team.cooperation,
          &p.prelim_results.notes,   &p.methodology.notes,    &p.outcomes.results,         &p.outcomes.impact,
          &p.outcomes.dissemination, &p.literature.notes,     &p.resources.existing,       &p.resources.additional,
          &p.budget.personnel,       &p.budget.facilities,    &p.budget.materials,         &p.budget.workshops,
          &p.budget.overheads,       &p.budget.miscellaneous, &p.attachments.notes_1,      &p.attachments.notes_2,
          &p.attachments.notes_3}) {
        fill(*n, per_list, serial);
    }
    for (int i = 0; i < 200; ++i) {
        Programme g;
        g.title = "Programme " + std::to_string(i);
        g.hyperlink = "https://example.org/programme/" + std::to_string(i);
        // The month cycles through 1 to 12: i = 13 gives 13 % 12 = 1, so month 2.
        g.deadline = Date{2026, 1 + static_cast<std::uint32_t>(i % 12), 15, {}};
        fill(g.annotation, 25, serial);
        p.funding.programmes.push_back(std::move(g));

        Reference r;
        r.title = "Reference " + std::to_string(i);
        r.hyperlink = "https://example.org/paper/" + std::to_string(i);
        fill(r.source_details, 12, serial);
        // The copy goes in first and the move second, since moving first would leave r empty for
        // the second list.
        p.idea.key_references.references.push_back(r);
        p.literature.references.push_back(std::move(r));

        Participant m;
        m.name = "Participant " + std::to_string(i);
        m.role = "Work package lead";
        m.affiliation = "University of Somewhere";
        m.country = "Österreich";
        for (Notes* n : {&m.contribution, &m.team, &m.cv, &m.resources, &m.budget}) fill(*n, 6, serial);
        p.team.participants.push_back(std::move(m));
    }
    return p;
}

// Built once: the store is serialised, and its bytes are the input of every read benchmark and the
// byte count of every report.
struct Fixture {
    Store store = project_to_store(large_project());
    Bytes bytes = serialize_store(store);
};

const Fixture& fixture() {
    // A function-local static is built on the first call and shared by every benchmark after it.
    // Each benchmark calls it before its timed loop, so generating the project is never timed.
    static const Fixture f;
    return f;
}

void report(benchmark::State& state, std::size_t bytes) {
    // Byte throughput is per file, so each benchmark compares directly with the memcpy of the same
    // size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    // The chunk count comes from the fixture's store, whichever benchmark reports.
    state.counters["chunks"] = static_cast<double>(fixture().store.chunks.size());
}

void BM_memcpy_file_size(benchmark::State& state) {
    const Bytes& src = fixture().bytes;
    Bytes dst(src.size());
    for (auto _ : state) {
        // The destination buffer is reused, so this is the copy alone with no allocation.
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        // DoNotOptimize together with ClobberMemory keeps the copy from being dropped as unused.
        benchmark::ClobberMemory();
    }
    report(state, src.size());
}
BENCHMARK(BM_memcpy_file_size);

void BM_memcpy_fresh_buffer(benchmark::State& state) {
    // memcpy into a newly allocated buffer, as serialisation must allocate its result.
    const Bytes& src = fixture().bytes;
    for (auto _ : state) {
        // Allocating and freeing dst both fall inside the timed loop, since dst is destroyed at
        // the end of each iteration.
        Bytes dst(src.size());
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
    }
    report(state, src.size());
}
BENCHMARK(BM_memcpy_fresh_buffer);

void BM_serialize_store(benchmark::State& state) {
    const Store& store = fixture().store;
    for (auto _ : state) {
        Bytes out = serialize_store(store);
        benchmark::DoNotOptimize(out.data());
        // Freeing the output is paused out, so only building the bytes is timed.
        state.PauseTiming();
        out = Bytes{};
        state.ResumeTiming();
    }
    report(state, fixture().bytes.size());
}
BENCHMARK(BM_serialize_store);

void BM_read_store_and_open(benchmark::State& state) {
    const Bytes& bytes = fixture().bytes;
    // Opening converts with the machine's time zone, while the project was generated in UTC.
    const TimeZone zone = TimeZone::machine();
    for (auto _ : state) {
        auto read = read_store(bytes);
        if (!read.ok()) state.SkipWithError("the generated file does not read");
        Project p = project_from_store(std::move(read).value(), zone);
        benchmark::DoNotOptimize(p.funding.programmes.data());
        // Freeing the result is not part of opening.
        state.PauseTiming();
        p = Project{};
        state.ResumeTiming();
    }
    report(state, bytes.size());
}
BENCHMARK(BM_read_store_and_open);

void BM_read_store(benchmark::State& state) {
    const Bytes& bytes = fixture().bytes;
    for (auto _ : state) {
        auto read = read_store(bytes);
        benchmark::DoNotOptimize(&read);
        state.PauseTiming();
        // Replacing the result with an empty store while paused keeps the cost of destroying the
        // read store out of the timing.
        read = ReadResult<Store>(Store{});
        state.ResumeTiming();
    }
    report(state, bytes.size());
}
BENCHMARK(BM_read_store);

}  // namespace

BENCHMARK_MAIN();
