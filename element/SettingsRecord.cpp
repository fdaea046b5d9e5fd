/*
 * Writes and reads the settings as one flat sequence of values without names or tags, so a value's
 * position alone says which field it is. Sizing, storing and loading share one visitor for the 24
 * style fields, while the fields around them are listed by hand in each and must stay in step. The
 * breakpoint map comes last, as a count and then key and value pairs.
 */
#include "element/SettingsRecord.h"

#include "platform/Archive.h"

namespace {

constexpr int32_t kRecordVersion = 101;
// From this version on the record carries the breakpoint map.
constexpr int32_t kFirstVersionWithMap = 101;
// Two empty texts of one length byte each.
constexpr size_t kMinimumPairBytes = 2;

// Fields 8 to 31 of the record, in stream order; the same list serves storing and loading.
template <typename Record, typename Visit>
void VisitStyleFields(Record& r, Visit&& visit) {
  // This order is the format and differs from the order of declaration: swapping two names here
  // would load existing records into the wrong fields.
  for (auto* field : {&r.m_clrText, &r.m_clrTextHover, &r.m_clrBackground, &r.m_clrBackgroundHover, &r.m_clrBorder,
                      &r.m_clrBorderHover})
    visit(*field);
  for (auto* field : {&r.m_nBorderWidth, &r.m_nButtonSize, &r.m_nAnimation, &r.m_nDuration, &r.m_nEasing,
                      &r.m_nReserved2, &r.m_nMainBorderWidth, &r.m_nIconSize})
    visit(*field);
  for (auto* field : {&r.m_clrIcon, &r.m_clrMainBorder, &r.m_clrMainBackground, &r.m_clrIconHover,
                      &r.m_clrMainBorderHover, &r.m_clrMainBackgroundHover})
    visit(*field);
  for (auto* field : {&r.m_bCloseOnClick, &r.m_nStartAngle, &r.m_nEndAngle, &r.m_nRadius}) visit(*field);
}

// Room for the bytes StoreRecord writes.
size_t StoreRoom(const SettingsRecord& record) {
  // The two integers are the version and the ID, the three after the font name its size, the
  // reserved value and the style. The items' share may be an upper estimate, so the sum can exceed
  // what is written.
  size_t bytes = 2 * sizeof(int32_t) + StoreRoom(record.m_MenuItems) + Archive::TextBytes(record.m_strFontName.size()) +
                 3 * sizeof(int32_t);
  VisitStyleFields(record, [&](const auto&) { bytes += sizeof(int32_t); });
  bytes += Archive::CountBytes(static_cast<uint32_t>(record.m_BreakpointData.size()));
  for (const auto& [key, value] : record.m_BreakpointData)
    bytes += Archive::TextBytes(key.size()) + Archive::TextBytes(value.size());
  return bytes;
}

}  // namespace

// Sized first, so that the record is written into one buffer that never moves.
void StoreRecord(Archive& ar, const SettingsRecord& record) {
  ar.Reserve(StoreRoom(record));
  ar.WriteInt(kRecordVersion);
  ar.WriteInt(record.m_nID);
  StoreItems(ar, record.m_MenuItems);
  ar.WriteText(record.m_strFontName);
  ar.WriteInt(record.m_nFontSize);
  ar.WriteInt(record.m_nReserved1);
  ar.WriteInt(record.m_nFontStyle);
  VisitStyleFields(record, [&](const auto& field) { ar.WriteInt(static_cast<int32_t>(field)); });
  ar.WriteCount(static_cast<uint32_t>(record.m_BreakpointData.size()));
  for (const auto& [key, value] : record.m_BreakpointData) {
    ar.WriteText(key);
    ar.WriteText(value);
  }
}

void LoadRecord(Archive& ar, SettingsRecord& record) {
  const int32_t version = ar.ReadInt();
  record.m_nID = ar.ReadInt();
  LoadItems(ar, record.m_MenuItems);
  record.m_strFontName = ar.ReadText();
  record.m_nFontSize = ar.ReadInt();
  record.m_nReserved1 = ar.ReadInt();
  record.m_nFontStyle = ar.ReadInt();
  VisitStyleFields(record,
                   [&](auto& field) { field = static_cast<std::remove_reference_t<decltype(field)>>(ar.ReadInt()); });
  // A version 100 record ends here, and the map stays as the caller passed it.
  if (version < kFirstVersionWithMap) return;
  const uint32_t pairs = ar.ReadCount();
  // A count of 1000 needs at least 2000 bytes left, checked before the first pair is read.
  ar.RequireRoomFor(pairs, kMinimumPairBytes);
  for (uint32_t i = 0; i < pairs; ++i) {
    // Read in its own statement because the order in which call arguments are evaluated is
    // unspecified, and the key precedes its value in the stream.
    Text key = ar.ReadText();
    record.m_BreakpointData.Set(key, ar.ReadText());
  }
}
