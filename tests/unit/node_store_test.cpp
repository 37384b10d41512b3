// The node store: closed documents' memory is used again, and a handle outlives the node it was
// made for without ever naming another.
#include <gtest/gtest.h>

#include <set>

#include "model/Documents.h"
#include "model/NodeStore.h"

namespace {

struct Node {
  int value = 0;
};
using Store = host::NodeStore<Node>;

// A chunk is used again by every store after the one before closed, each time with handles of its
// own; when its generations are spent, the next store gets other memory.
TEST(NodeStore, AHandleNeverNamesALaterNodeInTheSameMemory) {
  std::set<const void*> handles;
  std::set<const Node*> addresses;
  const void* first = nullptr;
  for (uint32_t round = 0; round <= host::node_space::kLastGeneration; ++round) {
    Store store;
    Node& node = store.Emplace();
    const void* handle = Store::HandleOf(&node);
    ASSERT_EQ(Store::FromHandle(handle), &node);
    ASSERT_TRUE(handles.insert(handle).second) << "round " << round;
    if (first == nullptr) first = handle;
    ASSERT_EQ(Store::FromHandle(first), round == 0 ? &node : nullptr) << "round " << round;
    addresses.insert(&node);
  }
  EXPECT_GT(addresses.size(), 1u);
  EXPECT_LT(addresses.size(), 4u);
}

// Documents opened and closed one after another keep taking the memory the one before left: the
// address space reserved and the memory in use stay as they were after the first. The space is
// reserved as documents grow, never all at once, so that a limit on it (ulimit -v) holds.
TEST(NodeStore, DocumentsOpenedOneAfterAnotherTakeNoNewAddressSpace) {
  constexpr int kObjects = 300;  // a few chunks of art
  host::Documents documents;
  const auto openAndClose = [&documents] {
    DocumentObject& document = documents.New(host::ColorModel::RGB, 100, 100);
    for (int object = 0; object < kObjects; ++object) document.NewArt(host::ArtKind::Path);
    documents.Close(document);
  };
  openAndClose();
  const size_t reserved = host::node_space::BytesReserved();
  const size_t inUse = host::node_space::BytesInUse();
  EXPECT_LE(reserved, size_t{256} << 20) << "the small documents of these tests need a few stretches at most";
  for (int document = 0; document < 500; ++document) openAndClose();
  EXPECT_EQ(host::node_space::BytesReserved(), reserved);
  EXPECT_EQ(host::node_space::BytesInUse(), inUse);
}

}  // namespace
