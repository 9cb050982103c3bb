/*
 * Enters and finds the C names a page declares, and empties the page's working lists. Find and
 * Enter hash a name and let SlotOf probe the slot table, whose nonzero values lead to records,
 * which in turn mark stretches of one shared text.
 */
#include "model/page.h"

namespace tagsmith {

namespace {

// FNV-1a: names are short, and this is cheap enough per character.
std::uint32_t HashName(std::string_view theName) {
  std::uint32_t hash = 2166136261u;
  for (const char c : theName) {
    // Without the cast, a signed char above 127 would sign-extend and alter the upper bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

std::size_t DeclaredNamesState::SlotOf(std::string_view theName, std::uint32_t theHash) const {
  const std::size_t mask = slots_.size() - 1;
  // Ends only because at least half the slots are empty; callers must not come here with no slots.
  for (std::size_t slot = theHash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = slots_[slot];
    if (index == 0) return slot;
    const DeclaredName& record = records_[index - 1];
    if (record.fHash == theHash && Name(record) == theName) return slot;
  }
}

const DeclaredName* DeclaredNamesState::Find(std::string_view theName) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t index = slots_[SlotOf(theName, HashName(theName))];
  return index == 0 ? nullptr : &records_[index - 1];
}

const DeclaredName& DeclaredNamesState::Enter(std::string_view theName,
                                              std::string_view theDeclaration, int theLineNumber,
                                              bool& theNewFlag) {
  const std::uint32_t hash = HashName(theName);
  // Must precede SlotOf, since growing moves the slots. With 256 slots, the 129th name gives 258 >
  // 256 and doubles the table.
  if (2 * (records_.size() + 1) > slots_.size()) Grow();
  const std::size_t slot = SlotOf(theName, hash);
  theNewFlag = slots_[slot] == 0;
  if (!theNewFlag) return records_[slots_[slot] - 1];
  DeclaredName& record = records_.emplace_back();
  // Taken before the append below, so it marks where the name will begin.
  record.fStart = text_.size();
  record.fNameLength = theName.size();
  record.fDeclarationLength = theDeclaration.size();
  record.fHash = hash;
  record.fLineNumber = theLineNumber;
  text_.append(theName).append(theDeclaration);
  slots_[slot] = static_cast<std::uint32_t>(records_.size());
  return record;
}

void DeclaredNamesState::EnterItem(std::string_view theName, int theLineNumber) {
  bool newFlag = false;
  Enter(theName, std::string_view(), theLineNumber, newFlag);
  // The last record is theName's only because the name was new.
  records_.back().fItemFlag = true;
}

void DeclaredNamesState::Grow() {
  if (slots_.empty()) {
    // Room for the names of a page of tags, taken once.
    records_.reserve(128);
    text_.reserve(16 * 1024);
  }
  slots_.assign(slots_.empty() ? 256 : 2 * slots_.size(), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Stored hashes suffice to place the records again: their names all differ, so none need
    // comparing.
    std::size_t slot = records_[i].fHash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

void DeclaredNamesState::Clear() {
  text_.clear();
  records_.clear();
  slots_.assign(slots_.size(), 0);
}

Result AllocatePageLists(Run& /*run*/, Page& page) {
  // The capacities are checked where entries are added, so nothing is sized
  // here and nothing can fail; see note [page lists grow].
  for (FormInfo& form : page.formsInfo) {
    // Only the vectors are emptied; counts such as fItemsInForm rely on a fresh Page starting at
    // zero.
    form.fFormItemsPtr.clear();
    form.fVarInfoIndex.clear();
  }
  for (ItemListInfo& level : page.itemListInfo) level.fItemInfoPtr.clear();
  page.access.varsInfoPtr.clear();
  page.resetInfoPtr.clear();
  page.repeatGroupInfoPtr.clear();
  page.declared.Clear();
  return Result::Ok;
}

}  // namespace tagsmith
