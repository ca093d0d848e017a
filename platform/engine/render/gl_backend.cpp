/*
 * Implements the render backend on OpenGL with one shader program, one vertex array and two
 * buffers that are refilled for each draw. A pass selects the framebuffer, viewport and clears;
 * the draws that follow set their own uniforms, blending, stencil and scissor. GL state outlives a
 * call, so methods set again what an earlier draw may have changed. The context must be current
 * for construction, use and destruction.
 */
#include "engine/render/gl_backend.hpp"

#include <string>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace engine::render {

namespace {

// Has no version line, as the constructor puts the one for GL or GLES in front. The locations 0 to
// 2 must match the attribute pointers set there.
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// u_mode: 0 tinted texel, 1 glass, 2 mask shape (alpha cutoff, no colour).
constexpr const char* kFragmentBody = R"(
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform vec4 u_material;
uniform vec4 u_highlight;
uniform int u_mode;
uniform float u_cutoff;
out vec4 o_colour;
void main() {
  vec4 texel = texture(u_texture, v_uv);
  if (u_mode == 2) {
    if (texel.a <= u_cutoff) discard;
    o_colour = vec4(0.0);
    return;
  }
  vec4 colour = texel * v_colour * u_material;
  if (u_mode == 1) colour.rgb += u_highlight.rgb * texel.a;
  o_colour = colour;
}
)";

// The caller owns the returned shader. Failure throws with the driver's log, cut to the 1024 byte
// buffer.
unsigned compile(GLenum type, const std::string& source) {
  const unsigned shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw InvalidOperationError(fmt::format("Shader compilation failed: {}", log));
  }
  return shader;
}

// Neither filter uses mipmaps. Textures here have level 0 alone, and GL's default minifying filter
// would treat them as incomplete.
GLint gl_filter(TextureFilter filter) { return filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR; }
GLint gl_wrap(TextureWrap wrap) { return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

}  // namespace

GlBackend::GlBackend(bool gles, std::function<void()> present) : present_(std::move(present)) {
  // The version must come first in the source. GLES fragment shaders also have no default float
  // precision, so one is declared.
  const std::string header = gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
  const unsigned vertex = compile(GL_VERTEX_SHADER, header + kVertexBody);
  const unsigned fragment = compile(GL_FRAGMENT_SHADER, header + kFragmentBody);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL keeps attached shaders alive until the program goes, so deleting them here just gives up
  // our names.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) throw InvalidOperationError("Shader program failed to link");
  u_view_projection_ = glGetUniformLocation(program_, "u_view_projection");
  u_texture_ = glGetUniformLocation(program_, "u_texture");
  u_material_ = glGetUniformLocation(program_, "u_material");
  u_highlight_ = glGetUniformLocation(program_, "u_highlight");
  u_mode_ = glGetUniformLocation(program_, "u_mode");
  u_cutoff_ = glGetUniformLocation(program_, "u_cutoff");

  glGenVertexArrays(1, &vertex_array_);
  // Must be bound before the index buffer and attributes, because the vertex array records both. A
  // draw then restores them with one bind.
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));

  const std::uint8_t white[4] = {255, 255, 255, 255};
  // Stands in for kNoTexture: a texel of ones leaves the vertex and material colours unchanged, so
  // untextured batches need no shader of their own.
  white_texture_ = create_texture(1, 1, TextureFilter::Point, TextureWrap::Clamp);
  update_texture(white_texture_, {0, 0, 1, 1}, white, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Blending stays on for good; apply_blend changes just the factors.
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// Frees remaining targets, but textures handed out by create_texture are not tracked and must be
// destroyed by their owner.
GlBackend::~GlBackend() {
  for (auto& [handle, target] : targets_) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colour);
    glDeleteRenderbuffers(1, &target.stencil);
  }
  glDeleteTextures(1, &white_texture_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteProgram(program_);
}

TextureHandle GlBackend::create_texture(int width, int height, TextureFilter filter, TextureWrap wrap) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The null pointer reserves storage with undefined contents, so pixels must be uploaded before
  // they are sampled.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  set_sampling(texture, filter, wrap);
  return texture;
}

void GlBackend::set_sampling(TextureHandle texture, TextureFilter filter, TextureWrap wrap) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gl_filter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, gl_filter(filter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, gl_wrap(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, gl_wrap(wrap));
}

void GlBackend::update_texture(TextureHandle texture, const IntRect& rect, const std::uint8_t* pixels,
                               int row_length) {
  if (rect.empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Counts pixels of the source image, so a part can be uploaded in place. With row length 64, an
  // 8 pixel wide rect advances 256 bytes per row. Zero means the rect's own width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
  // Row 0 of the CPU copy is the bottom row, as GL's t = 0.
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Put back because the setting is global and would skew later uploads from tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlBackend::destroy_texture(TextureHandle texture) {
  const unsigned name = texture;
  glDeleteTextures(1, &name);
}

TargetHandle GlBackend::create_target(int width, int height) {
  Target target;
  glGenTextures(1, &target.colour);
  glBindTexture(GL_TEXTURE_2D, target.colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &target.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
  // Holds the 8 stencil bits that masks count in; the depth part comes with the packed format and
  // goes unused.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
  // Leaves the default framebuffer bound, so a target made during a pass needs a new begin_pass
  // before further draws.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Handles are the backend's own numbers, not GL names. They start at 1, so 0 never finds a
  // target.
  const TargetHandle handle = next_target_++;
  targets_[handle] = target;
  return handle;
}

void GlBackend::destroy_target(TargetHandle handle) {
  const auto found = targets_.find(handle);
  // An unknown or already destroyed handle does nothing.
  if (found == targets_.end()) return;
  glDeleteFramebuffers(1, &found->second.framebuffer);
  glDeleteTextures(1, &found->second.colour);
  glDeleteRenderbuffers(1, &found->second.stencil);
  targets_.erase(found);
}

void GlBackend::begin_frame(int /*screen_width*/, int /*screen_height*/) { draw_calls_ = 0; }

void GlBackend::begin_pass(const PassDesc& pass) {
  const auto found = targets_.find(pass.target);
  // A handle that isn't in the map selects framebuffer 0, the default one.
  glBindFramebuffer(GL_FRAMEBUFFER, found == targets_.end() ? 0 : found->second.framebuffer);
  glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
  viewport_ = pass.viewport;
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport but obeys the scissor, so this keeps the clear inside the pass's
  // rectangle.
  glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
  GLbitfield mask = 0;
  if (pass.clear_color) {
    // glClear obeys the colour mask, which a preceding mask shape may have left off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(pass.clear_color->r, pass.clear_color->g, pass.clear_color->b, pass.clear_color->a);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.clear_stencil) {
    glStencilMask(0xFF);
    glClearStencil(0);
    mask |= GL_STENCIL_BUFFER_BIT;
  }
  if (mask != 0) glClear(mask);
}

void GlBackend::apply_blend(ShaderKind shader) {
  switch (shader) {
    case ShaderKind::Premultiplied:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case ShaderKind::Additive:
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    default:
      // Alpha has its own factors so that the target's coverage builds up. Source alpha 0.5 over 1
      // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
  // Mask shapes write to the stencil buffer without touching the picture.
  const GLboolean write = shader == ShaderKind::MaskShape ? GL_FALSE : GL_TRUE;
  glColorMask(write, write, write, write);
}

void GlBackend::apply_stencil(StencilOp op) {
  if (op == StencilOp::None) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  switch (op) {
    case StencilOp::Increment:
      glStencilFunc(GL_ALWAYS, 0, 0xFF);
      // Adds one per fragment that the shader didn't discard, so nested masks count up: inside two
      // masks the value is 2. GL_INCR stops at 255 and doesn't wrap.
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      break;
    case StencilOp::Decrement:
      glStencilFunc(GL_ALWAYS, 0, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      break;
    case StencilOp::TestInside:
      glStencilFunc(GL_LESS, 0, 0xFF);  // 0 < stencil
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    default:
      // The remaining operation passes where the count is 0, outside the mask shapes.
      glStencilFunc(GL_EQUAL, 0, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

void GlBackend::draw(const DrawBatch& batch) {
  if (batch.index_count() == 0) return;
  glUseProgram(program_);
  glBindVertexArray(vertex_array_);
  glUniformMatrix4fv(u_view_projection_, 1, GL_FALSE, batch.view_projection.m.data());
  glUniform4f(u_material_, batch.material_color.r, batch.material_color.g, batch.material_color.b,
              batch.material_color.a);
  glUniform4f(u_highlight_, batch.highlight_color.r, batch.highlight_color.g, batch.highlight_color.b,
              batch.highlight_color.a);
  glUniform1i(u_mode_, batch.shader == ShaderKind::MaskShape ? 2 : batch.shader == ShaderKind::Glass ? 1 : 0);
  // Read in mode 2 alone, where texels with alpha at or below x are discarded.
  glUniform1f(u_cutoff_, batch.parameters.x);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batch.texture != kNoTexture ? batch.texture : white_texture_);
  glUniform1i(u_texture_, 0);
  apply_blend(batch.shader);
  apply_stencil(batch.stencil);
  // A batch's scissor replaces the viewport and isn't intersected with it. Without one, the
  // viewport is set again, or the last batch's scissor would stay.
  const IntRect scissor = batch.scissor.value_or(viewport_);
  glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size_bytes()), batch.vertices.data(),
               GL_STREAM_DRAW);
  // 16-bit indices win when present; otherwise the 32-bit ones are used. The type passed to
  // glDrawElements must match the uploaded data.
  const bool wide = batch.indices16.empty();
  const std::size_t index_bytes = wide ? batch.indices32.size_bytes() : batch.indices16.size_bytes();
  const void* index_data = wide ? static_cast<const void*>(batch.indices32.data()) : batch.indices16.data();
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index_bytes), index_data, GL_STREAM_DRAW);
  // The null pointer is an offset into the bound index buffer, so drawing starts at its first
  // index.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.index_count()), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                 nullptr);
  ++draw_calls_;
}

void GlBackend::present() {
  if (present_) present_();
}

CpuImage GlBackend::read_pixels(const IntRect& rect) {
  CpuImage image = CpuImage::filled(rect.width, rect.height);
  // GL reads bottom row first: the CPU image's row order.
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

}  // namespace engine::render
