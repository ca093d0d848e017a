#pragma once

namespace engine::android {

class NativeRegistry;

// The counted part of a class or object handle: the registry counts it live
// from creation until release() or destruction, whichever comes first.
// Move-only; a moved-from handle counts for nothing.
class NativeHandle {
 public:
  NativeHandle(const NativeHandle&) = delete;
  NativeHandle& operator=(const NativeHandle&) = delete;

  void release();
  bool is_released() const { return registry_ == nullptr; }

 protected:
  explicit NativeHandle(NativeRegistry& registry);
  NativeHandle(NativeHandle&& other) noexcept;
  NativeHandle& operator=(NativeHandle&& other) noexcept;
  ~NativeHandle();

  // Throws NativeError once released.
  NativeRegistry& registry() const;

 private:
  NativeRegistry* registry_;
};

}  // namespace engine::android
