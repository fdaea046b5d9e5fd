// Runs every benchmark (five repetitions unless it asks for others, all shuffled among each other)
// and prints one table: each row a ratio of two benchmarks of this same run, each benchmark's
// time the least of its repetitions, with its goal.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "RatioTable.h"

// Returns 0 when Print reports success, 1 when it does not, and 2 for an argument the library does
// not know, in which case no benchmark runs. The rows come first, then the run with the table as
// its reporter, then the printing, since the table can print only what the run has handed it.
int main(int argc, char** argv) {
  // Memory once taken stays with the process: otherwise every large buffer is mapped afresh on
  // each iteration, and the kernel's page faults, slow on virtual machines, would swamp what
  // is measured on both sides of every ratio.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // 1 << 30 is 1 GiB: less free memory than that at the top of the heap is not given back, so a
  // buffer freed by one iteration is there for the next. It has to be set before the benchmarks
  // begin to allocate.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  std::vector<std::string> words(argv, argv + argc);
  // The defaults go right after the program's name and ahead of the caller's own flags. Flags are
  // read in order and the last one wins, so --benchmark_repetitions=3 on the command line gives
  // three repetitions, not five.
  words.insert(words.begin() + 1, {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
  // These point into the strings of `words`, which therefore must not change or go away while the
  // library may still read them. They are copies because the library wants writable pointers.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  // Takes out the flags it knows and lowers `count` to match, so that the check after it sees only
  // the program's name and the words nobody recognised.
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  // Rows name their benchmarks as text, with the benchmark's argument after the slash. Renaming a
  // benchmark or changing its sizes means changing its rows here too.
  RatioTable table;
  // At the sizes users have: sites of 10 to 5000 pages, menus of 10 to 15 items.
  for (const char* pages : {"10", "100", "1000", "5000"}) {
    // Here larger is better, which the `true` marks: with a goal of 1, pugixml at 30 ms against
    // ours at 20 ms gives 1.5 and meets it, while 18 ms against 20 gives 0.9 and does not.
    table.Add(RatioTable::Ratio{
        std::string("site structure parse, ") + pages + " pages as the host makes it: pugixml's time on UTF-8 ÷ ours",
        std::string("PugixmlHostUtf8/") + pages, std::string("SiteParseHost/") + pages, 1, true});
    table.Add(RatioTable::Ratio{"  the same, pugixml on UTF-16 ÷ ours", std::string("PugixmlHostUtf16/") + pages,
                                std::string("SiteParseHost/") + pages});
  }
  // Scale guards: sizes no user has, with goals that leave room for plain code.
  table.Add(RatioTable::Ratio{"record load, 100 000 items, ÷ copying its bytes", "RecordLoad/100000",
                              "RecordCopy/100000", 8});
  table.Add(RatioTable::Ratio{"record store, 100 000 items, ÷ copying its bytes", "RecordStore/100000",
                              "RecordCopy/100000", 6});
  // This row and the next have no goal. They divide by the same copy as the load and store rows
  // above, so they can be read side by side: a load at 6 beside a tree copy at 4 spends about two
  // thirds of its time on what any tree costs.
  table.Add(RatioTable::Ratio{"  the tree alone, no record: a deep copy in memory ÷ copying the record", "TreeCopy",
                              "RecordCopy/100000"});
  table.Add(RatioTable::Ratio{"  the tree alone, no record: reading every character of its texts ÷ copying the record",
                              "TreeRead", "RecordCopy/100000"});
  table.Add(RatioTable::Ratio{"link pass, 100 000 items, ÷ the same reads and writes in two plain walks",
                              "LinkPass/100000", "LinkWalk/100000", 2});
  table.Add(RatioTable::Ratio{"link pass, 1 000 000 items, ÷ the same reads and writes in two plain walks",
                              "LinkPass/1000000", "LinkWalk/1000000", 2});
  // Ten times the items: a linear pass gives about 10 and a quadratic one about 100, so 15 leaves
  // room for slower memory at the larger size but still catches a change of order.
  table.Add(RatioTable::Ratio{"link pass, 1 000 000 items ÷ 100 000 items", "LinkPass/1000000", "LinkPass/100000", 15});
  table.Add(RatioTable::Ratio{"site structure parse, 50 MB as the host hands it (UTF-16): pugixml's time ÷ ours",
                              "PugixmlParseUtf16", "SiteParse", 1, true});
  // On UTF-8 pugixml has no conversion to do, so the goal is lower: 0.8 lets ours take up to 1 /
  // 0.8 = 1.25 times its time.
  table.Add(RatioTable::Ratio{"site structure parse, 50 MB, pugixml on UTF-8, its own form: pugixml's time ÷ ours",
                              "PugixmlParseUtf8", "SiteParse", 0.8, true});
  table.Add(RatioTable::Ratio{"GetCSS, 1 000 items, ÷ appending its lines to a text", "PageCss", "PageCssAppend", 2.5});
  table.Add(
      RatioTable::Ratio{"GetHtml, 1 000 items, ÷ appending its lines to a text", "PageHtml", "PageHtmlAppend", 2.5});
  for (const char* items : {"15", "1000"}) {
    table.Add(RatioTable::Figure{std::string("record load, ") + items + " items", std::string("RecordLoad/") + items,
                                 "", "µs"});
    table.Add(RatioTable::Figure{std::string("record store, ") + items + " items", std::string("RecordStore/") + items,
                                 "", "µs"});
  }
  table.Add(RatioTable::Figure{"GetHtml, 10 items", "SmallMenuHtml", "", "µs"});
  table.Add(RatioTable::Figure{"GetCSS, 10 items", "SmallMenuCss", "", "µs"});
  table.Add(RatioTable::Figure{"site structure text of 1000 pages", "SiteParseHost/1000", "bytes", "characters"});
  // The benchmark's time covers the whole publish, and 100 pages × 10 elements make the 1000 it is
  // divided by.
  table.Add(RatioTable::Figure{"publish, 100 pages × 10 elements, per element", "Publish", "", "µs", 1000});
  table.Add(RatioTable::Figure{"record of 100 000 items", "RecordCopy/100000", "bytes", "bytes"});
  // The divisor of 1 leaves the value as it is and is written out only because the goal, 64 bytes,
  // comes after it.
  table.Add(RatioTable::Figure{"memory of a loaded tree of 100 000 items, per item, beyond its characters",
                               "TreeMemory", "beyond characters", "bytes", 1, 64});
  table.Add(RatioTable::Figure{"record of 900 000 minimal items", "LoadPeak", "record bytes", "bytes"});
  table.Add(RatioTable::Figure{"the most memory loading it takes, per byte of the record", "LoadPeak",
                               "per record byte", "bytes", 1, 8});
  table.Add(RatioTable::Figure{"site structure memory per element, ours", "SiteParse", "bytes per element", "bytes"});
  table.Add(RatioTable::Figure{"site structure memory per element, pugixml (with its copy of the text)",
                               "PugixmlParseUtf8", "bytes per element", "bytes"});

  // Linear work gives about 20 here and comparing every pair of names about 400, so a goal of 40
  // tells them apart with room for noise.
  table.Add(RatioTable::Ratio{"site names check, 100 000 pages ÷ 5000 pages (20 times the pages)",
                              "SiteNamesCheck/100000", "SiteNamesCheck/5000", 40});
  table.Add(RatioTable::Figure{"site names check, 5000 pages", "SiteNamesCheck/5000", "", "µs"});
  table.Add(RatioTable::Ratio{"publish, 5000 pages × 5 menus ÷ 100 pages × 5 menus, per page", "PublishPages/5000",
                              "PublishPages/100", 1.5});
  table.Add(RatioTable::Figure{"publish, 100 pages × 5 menus, per page", "PublishPages/100", "", "µs"});
  table.Add(RatioTable::Figure{"the most memory a publish of 5000 pages × 5 menus holds", "PublishPages/5000",
                               "peak MB", "MB", 1, 300});
  table.Add(RatioTable::Figure{"a project of one menu of 1 000 000 items", "PublishMillionItems", "project MB", "MB"});
  table.Add(RatioTable::Figure{"  its published page", "PublishMillionItems", "page MB", "MB"});
  table.Add(RatioTable::Figure{"  the most memory its publish holds", "PublishMillionItems", "peak MB", "MB"});
  // The goal of 1 is the bound itself: a page of 100 MB and a project of 50 MB allow a peak of 4 ×
  // 100 + 50 = 450 MB.
  table.Add(
      RatioTable::Figure{"  that ÷ (4 × its page + the project)", "PublishMillionItems", "peak per bound", "", 1, 1});
  // Times come in µs, so the first 1000 turns them into ms; the second is the goal, one second to
  // open.
  table.Add(RatioTable::Figure{"editor, 2000 pages × 5 menus: open", "EditorOpen/2000", "", "ms", 1000, 1000});
  table.Add(RatioTable::Figure{"editor, 2000 pages: Add Page", "EditorAddPage/2000", "", "ms", 1000, 20});
  table.Add(RatioTable::Figure{"editor, 2000 pages: rename a page three menus link to", "EditorRename/2000", "", "ms",
                               1000, 20});
  table.Add(RatioTable::Figure{"editor, 2000 pages: nudge", "EditorNudge/2000", "", "ms", 1000, 20});
  table.Add(RatioTable::Figure{"editor, 2000 pages: property sheet's OK", "EditorSheetOk/2000", "", "ms", 1000, 20});
  table.Add(RatioTable::Figure{"editor, 2000 pages: Undo or Redo", "EditorUndoRedo/2000", "", "ms", 4000, 20});
  // One run shows all 2000 pages, so the divisor is pages times µs per ms: 30 s is 30 000 000 µs,
  // or 15 ms a page, within the goal of 20.
  table.Add(RatioTable::Figure{"editor, 2000 pages: show a page not shown before", "EditorAllPagesShown/2000", "", "ms",
                               2000 * 1000, 20});
  table.Add(RatioTable::Figure{"editor window offscreen, 2000 pages: Add Page, its row shown", "WindowAddPage", "",
                               "ms", 1000, 50});
  table.Add(RatioTable::Figure{"editor window offscreen, 2000 pages: Delete Page, the panel kept", "WindowDeletePage",
                               "", "ms", 1000, 50});
  table.Add(RatioTable::Figure{"editor window offscreen, 2000 pages: Move Page, the panel kept", "WindowMovePage", "",
                               "ms", 1000, 50});
  table.Add(RatioTable::Figure{"editor window offscreen, 2000 pages: nudge, shown", "WindowNudge", "", "ms", 1000, 50});
  table.Add(
      RatioTable::Figure{"editor: memory of a nudge's undo step", "EditorNudge/2000", "step bytes", "bytes", 1, 4096});
  table.Add(RatioTable::Figure{"editor, 2000 pages: memory once opened", "EditorOpen/2000", "memory MB", "MB"});
  table.Add(RatioTable::Figure{"editor, 2000 pages: memory with every page shown", "EditorAllPagesShown/2000",
                               "memory MB", "MB", 1, 400});

  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return table.Print(std::cout) ? 0 : 1;
}
