#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The plan of a publish that puts its files into the output folder one by one, kept in that
// folder as ".spokewise-journal" from before the first file is touched until the last is in
// place, so that a publish killed half-way can be undone by the next one. The journal names
// every step, one a line:
//
//   spokewise publish journal 1
//   folder  NAME                   a folder the publish makes
//   add     NAME  TEMPORARY        a file where there was none, written first as TEMPORARY
//   replace NAME  TEMPORARY  ASIDE a file over another, which is set aside as ASIDE first
//   remove  NAME  ASIDE            a file the new site leaves out, set aside as ASIDE
//   planned | complete             the last line: "complete" once every file is in place
//
// with a tab between the fields. NAME is relative to the output folder, "/" between its
// components; TEMPORARY (".spokewise-tmp-…") and ASIDE (".spokewise-old-…") are names in NAME's
// folder. In a field, "%" and every control character are written as "%" and two hex digits.
// The steps are taken in this order; each is undone from whatever state a kill left it in.
class PublishJournal {
 public:
  static constexpr char kFileName[] = ".spokewise-journal";

  enum class Action { MakeFolder, Add, Replace, Remove };
  struct Step {
    Action action;
    std::string name;
    std::string temporary;
    std::string aside;
  };
  // What a publish found of an earlier one that was killed.
  enum class Found { Nothing, PutBack, Finished };

  explicit PublishJournal(std::vector<Step> steps = {}, bool complete = false);

  const std::vector<Step>& Steps() const { return steps_; }
  bool Complete() const { return complete_; }

  std::string Text() const;
  // The journal `text` holds; on a problem (an unknown line, a name that is not plain
  // components inside the folder, a text that ends early), `problem` says which line and why.
  static PublishJournal Parse(const std::string& text, std::string& problem);

  // Writes the journal into the open output folder `root` in one step (a file beside it,
  // synced, renamed over it, the folder synced). False, with errno set, where it cannot.
  bool Save(int root) const;
  // Undoes the steps in `root`, latest first, or, once complete, removes what they set aside;
  // then the journal goes. Best effort: what cannot be undone stays.
  void Unwind(int root) const;

  // Finds a journal in the open output folder `root` (at `folder`, for messages) and unwinds it.
  // Throws PublishError, with nothing touched, when the journal cannot be read, breaks the
  // rules above, or names a place a symbolic link or a file is on the way to.
  static Found Recover(int root, const std::filesystem::path& folder);

 private:
  std::vector<Step> steps_;
  bool complete_;
};
