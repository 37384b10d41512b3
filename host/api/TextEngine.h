// ATE::ITextFrame, ATE::IStory, ATE::ITextRange and ATE::IParaFeatures: the text engine's frames,
// stories, text ranges and paragraph features as wrapper objects over the text-engine suites,
// which the plug-in acquires. Every call throws ATE::Exception when the host answers an error; so
// does any call of a null wrapper (default-constructed, or moved from).
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "ATEText.h"

namespace ATE {

class Exception : public std::exception {
 public:
  explicit Exception(AIErr error) : error_(error) {}
  AIErr Error() const { return error_; }
  const char* what() const noexcept override { return "the text engine answered an error"; }

 private:
  AIErr error_;
};

namespace detail {

// Throws the error; kNoErr passes.
void Check(AIErr error);

// The ref of a wrapper that is to make a call; a null one throws.
template <typename Ref>
Ref Checked(Ref ref) {
  if (ref == nullptr) throw Exception(kBadParameterErr);
  return ref;
}

void AddRef(StoryRef story);
void Release(StoryRef story) noexcept;
void AddRef(TextRangeRef range);
void Release(TextRangeRef range) noexcept;
void AddRef(ParaFeaturesRef features);
void Release(ParaFeaturesRef features) noexcept;

// Holds one reference to a counted text-engine object: a copy takes one more, destruction gives
// it back. Made from a ref, it takes over the reference the host handed out with it.
template <typename Ref>
class Holder {
 public:
  Holder() = default;
  explicit Holder(Ref ref) : ref_(ref) {}
  Holder(const Holder& other) : ref_(other.ref_) {
    if (ref_ != nullptr) AddRef(ref_);
  }
  Holder(Holder&& other) noexcept : ref_(std::exchange(other.ref_, nullptr)) {}
  Holder& operator=(Holder other) noexcept {
    std::swap(ref_, other.ref_);
    return *this;
  }
  ~Holder() {
    if (ref_ != nullptr) Release(ref_);
  }

  Ref GetRef() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }

 protected:
  Ref Checked() const { return detail::Checked(ref_); }

 private:
  Ref ref_ = nullptr;
};

}  // namespace detail

// Paragraph features, each value assigned or not.
class IParaFeatures : public detail::Holder<ParaFeaturesRef> {
 public:
  // New features that assign nothing.
  IParaFeatures();
  explicit IParaFeatures(ParaFeaturesRef ref) : Holder(ref) {}

  void SetComposerEngine(ComposerEngine engine);
  void SetParagraphDirection(ParagraphDirection direction);
  // The value, and in isAssigned whether the features assign it.
  ComposerEngine GetComposerEngine(bool* isAssigned) const;
  ParagraphDirection GetParagraphDirection(bool* isAssigned) const;
};

class ITextRange : public detail::Holder<TextRangeRef> {
 public:
  using Holder::Holder;

  // In UTF-16 code units.
  int32_t GetSize() const;
  // Copies up to maxLength code units from the start of the range; answers how many it copied.
  int32_t GetContents(char16_t* buffer, int32_t maxLength) const;
  // Sets the values the features assign on every paragraph the range touches.
  void SetLocalParaFeatures(const IParaFeatures& features);
};

class IStory;

// Frames are not counted: a frame stays valid as long as its text frame art does.
class ITextFrame {
 public:
  ITextFrame() = default;
  explicit ITextFrame(TextFrameRef ref) : ref_(ref) {}

  TextFrameRef GetRef() const { return ref_; }
  bool IsNull() const { return ref_ == nullptr; }

  IStory GetStory() const;
  // The text the frame shows; with includeOverflow, also the text that overflows it.
  ITextRange GetTextRange(bool includeOverflow = true) const;

 private:
  TextFrameRef Checked() const { return detail::Checked(ref_); }

  TextFrameRef ref_ = nullptr;
};

class IStory : public detail::Holder<StoryRef> {
 public:
  using Holder::Holder;

  // The frames in thread order, from 0.
  int32_t CountFrames() const;
  ITextFrame GetFrame(int32_t index) const;
  // The whole text of the story.
  ITextRange GetTextRange() const;
};

}  // namespace ATE
