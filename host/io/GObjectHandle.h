// GLib objects (librsvg and poppler handles) owned by a unique_ptr that unrefs them.
#pragma once

#include <glib-object.h>

#include <memory>

namespace host::io {

struct GObjectRelease {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectHandle = std::unique_ptr<T, GObjectRelease>;

}  // namespace host::io
