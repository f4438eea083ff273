// The SDL2 and SDL2_ttf functions the game calls, each forwarding to the library's own on its
// first call (see SdlRuntime): the executable links none of SDL, so a headless run never loads
// it. The signatures are the headers' own, and the compiler checks every one against them.
// Calling an SDL function that is not here fails to link with its name: add it below, in name
// order, like the others.
#include <SDL.h>
#include <SDL_ttf.h>

#include "libraries/RuntimeFunction.h"
#include "libraries/SdlRuntime.h"

namespace {

// Stub is the forwarding function's own address. It makes each instantiation distinct, so every
// function keeps its own looked-up pointer, and its type, taken from the SDL header, is the type
// that pointer is cast to. The name must spell the same function as Stub: the compiler can't check
// the string, and another function's name would be called with the wrong signature.
template <auto Stub>
auto Sdl(const char* name) {
  // Callers use the result without a null check, because SdlFunction ends the process when the
  // library or the name is missing. The search goes through the library's own handle; a global
  // search for the same name could find the forwarding function itself and recurse.
  return engine::RuntimeFunction<Stub, &engine::SdlRuntime::SdlFunction>(name);
}

// The same for SDL2_ttf, which has its own handle. The prefix decides which helper a function
// needs: a TTF_ name passed to Sdl would be looked for in libSDL2, not be found, and end the
// process.
template <auto Stub>
auto Ttf(const char* name) {
  return engine::RuntimeFunction<Stub, &engine::SdlRuntime::TtfFunction>(name);
}

}  // namespace

extern "C" {

void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
  // The address in the angle brackets is this very function; it serves only as key and type and is
  // never called, or the call would loop forever. Returning a void expression is valid C++ and
  // lets the void functions share the form of the others.
  return Sdl<&SDL_CloseAudioDevice>("SDL_CloseAudioDevice")(dev);
}
SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth,
                                            Uint32 format) {
  // On the first call the name passes through RuntimeFunction and SdlRuntime::SdlFunction to
  // SharedLibrary::Symbol, which opens libSDL2 if nothing has yet and then asks dlsym. A second
  // call finds the static already set and goes straight to the library.
  return Sdl<&SDL_CreateRGBSurfaceWithFormat>("SDL_CreateRGBSurfaceWithFormat")(
      flags, width, height, depth, format);
}
// SDL uses the caller's pixels in place, so they must outlive the surface. The pitch is in bytes
// per row: 64 pixels of 32 bits need at least 256.
SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth,
                                                int pitch, Uint32 format) {
  return Sdl<&SDL_CreateRGBSurfaceWithFormatFrom>("SDL_CreateRGBSurfaceWithFormatFrom")(
      pixels, width, height, depth, pitch, format);
}
SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  return Sdl<&SDL_CreateRenderer>("SDL_CreateRenderer")(window, index, flags);
}
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
  return Sdl<&SDL_CreateSoftwareRenderer>("SDL_CreateSoftwareRenderer")(surface);
}
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  return Sdl<&SDL_CreateTexture>("SDL_CreateTexture")(renderer, format, access, w, h);
}
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  return Sdl<&SDL_CreateTextureFromSurface>("SDL_CreateTextureFromSurface")(renderer, surface);
}
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  return Sdl<&SDL_CreateWindow>("SDL_CreateWindow")(title, x, y, w, h, flags);
}
void SDL_Delay(Uint32 ms) {
  return Sdl<&SDL_Delay>("SDL_Delay")(ms);
}
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
  return Sdl<&SDL_DestroyRenderer>("SDL_DestroyRenderer")(renderer);
}
void SDL_DestroyTexture(SDL_Texture* texture) {
  return Sdl<&SDL_DestroyTexture>("SDL_DestroyTexture")(texture);
}
// Arguments go on untouched here and in the other forwarding functions, so a null or stale handle
// meets whatever handling the library itself has for it.
void SDL_DestroyWindow(SDL_Window* window) {
  return Sdl<&SDL_DestroyWindow>("SDL_DestroyWindow")(window);
}
int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color) {
  return Sdl<&SDL_FillRect>("SDL_FillRect")(dst, rect, color);
}
void SDL_FreeSurface(SDL_Surface* surface) {
  return Sdl<&SDL_FreeSurface>("SDL_FreeSurface")(surface);
}
SDL_GLContext SDL_GL_GetCurrentContext(void) {
  return Sdl<&SDL_GL_GetCurrentContext>("SDL_GL_GetCurrentContext")();
}
void* SDL_GL_GetProcAddress(const char* proc) {
  // Only the address of SDL_GL_GetProcAddress itself is kept. Each call still passes proc on, so
  // asking for different GL functions gives their different addresses.
  return Sdl<&SDL_GL_GetProcAddress>("SDL_GL_GetProcAddress")(proc);
}
void SDL_GameControllerClose(SDL_GameController* gamecontroller) {
  return Sdl<&SDL_GameControllerClose>("SDL_GameControllerClose")(gamecontroller);
}
SDL_bool SDL_GameControllerGetAttached(SDL_GameController* gamecontroller) {
  return Sdl<&SDL_GameControllerGetAttached>("SDL_GameControllerGetAttached")(gamecontroller);
}
SDL_Joystick* SDL_GameControllerGetJoystick(SDL_GameController* gamecontroller) {
  return Sdl<&SDL_GameControllerGetJoystick>("SDL_GameControllerGetJoystick")(gamecontroller);
}
// The index is a device position, from 0 to SDL_NumJoysticks() - 1. It is not the instance ID that
// SDL_JoystickInstanceID gives, which names a joystick that is already open.
SDL_GameController* SDL_GameControllerOpen(int joystick_index) {
  return Sdl<&SDL_GameControllerOpen>("SDL_GameControllerOpen")(joystick_index);
}
int SDL_GameControllerRumble(SDL_GameController* gamecontroller, Uint16 low_frequency_rumble,
                             Uint16 high_frequency_rumble, Uint32 duration_ms) {
  return Sdl<&SDL_GameControllerRumble>("SDL_GameControllerRumble")(
      gamecontroller, low_frequency_rumble, high_frequency_rumble, duration_ms);
}
int SDL_GetCurrentDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
  return Sdl<&SDL_GetCurrentDisplayMode>("SDL_GetCurrentDisplayMode")(displayIndex, mode);
}
// This reports errors of a loaded SDL only. When the library can't be opened, the reason comes
// from SdlRuntime::Load's log entry or, without that call, from the message on stderr as the
// process ends.
const char* SDL_GetError() {
  return Sdl<&SDL_GetError>("SDL_GetError")();
}
const char* SDL_GetHint(const char* name) {
  return Sdl<&SDL_GetHint>("SDL_GetHint")(name);
}
SDL_Keycode SDL_GetKeyFromName(const char* name) {
  return Sdl<&SDL_GetKeyFromName>("SDL_GetKeyFromName")(name);
}
Uint64 SDL_GetPerformanceCounter() {
  // Frequent calls like this one cost little more than a direct call: after the first, there is a
  // check that the static is set and a call through the pointer.
  return Sdl<&SDL_GetPerformanceCounter>("SDL_GetPerformanceCounter")();
}
Uint64 SDL_GetPerformanceFrequency() {
  return Sdl<&SDL_GetPerformanceFrequency>("SDL_GetPerformanceFrequency")();
}
int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info) {
  return Sdl<&SDL_GetRendererInfo>("SDL_GetRendererInfo")(renderer, info);
}
int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
  return Sdl<&SDL_GetRendererOutputSize>("SDL_GetRendererOutputSize")(renderer, w, h);
}
SDL_Scancode SDL_GetScancodeFromKey(SDL_Keycode key) {
  return Sdl<&SDL_GetScancodeFromKey>("SDL_GetScancodeFromKey")(key);
}
Uint32 SDL_GetTicks() {
  return Sdl<&SDL_GetTicks>("SDL_GetTicks")();
}
Uint32 SDL_GetWindowFlags(SDL_Window* window) {
  return Sdl<&SDL_GetWindowFlags>("SDL_GetWindowFlags")(window);
}
Uint32 SDL_GetWindowID(SDL_Window* window) {
  return Sdl<&SDL_GetWindowID>("SDL_GetWindowID")(window);
}
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  return Sdl<&SDL_GetWindowSize>("SDL_GetWindowSize")(window, w, h);
}
// Opening the library starts no subsystem, so a successful SdlRuntime::Load doesn't replace this
// call.
int SDL_InitSubSystem(Uint32 flags) {
  return Sdl<&SDL_InitSubSystem>("SDL_InitSubSystem")(flags);
}
SDL_bool SDL_IsGameController(int joystick_index) {
  return Sdl<&SDL_IsGameController>("SDL_IsGameController")(joystick_index);
}
SDL_JoystickID SDL_JoystickInstanceID(SDL_Joystick* joystick) {
  return Sdl<&SDL_JoystickInstanceID>("SDL_JoystickInstanceID")(joystick);
}
Uint32 SDL_MapRGBA(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return Sdl<&SDL_MapRGBA>("SDL_MapRGBA")(format, r, g, b, a);
}
int SDL_NumJoysticks() {
  return Sdl<&SDL_NumJoysticks>("SDL_NumJoysticks")();
}
// SDL can run the callback in `desired` on a thread of its own, so forwarding functions may be
// reached from several threads at once. The static in RuntimeFunction and the mutex in
// SharedLibrary keep a simultaneous first call to one lookup.
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                      const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int allowed_changes) {
  return Sdl<&SDL_OpenAudioDevice>("SDL_OpenAudioDevice")(device, iscapture, desired, obtained,
                                                          allowed_changes);
}
void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {
  return Sdl<&SDL_PauseAudioDevice>("SDL_PauseAudioDevice")(dev, pause_on);
}
int SDL_PollEvent(SDL_Event* event) {
  return Sdl<&SDL_PollEvent>("SDL_PollEvent")(event);
}
int SDL_PushEvent(SDL_Event* event) {
  return Sdl<&SDL_PushEvent>("SDL_PushEvent")(event);
}
// Stops subsystems but leaves the library open, so the pointers already kept stay valid and a
// subsystem can be started again later.
void SDL_QuitSubSystem(Uint32 flags) {
  return Sdl<&SDL_QuitSubSystem>("SDL_QuitSubSystem")(flags);
}
int SDL_RenderClear(SDL_Renderer* renderer) {
  return Sdl<&SDL_RenderClear>("SDL_RenderClear")(renderer);
}
int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
  return Sdl<&SDL_RenderCopy>("SDL_RenderCopy")(renderer, texture, srcrect, dstrect);
}
int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  return Sdl<&SDL_RenderFillRect>("SDL_RenderFillRect")(renderer, rect);
}
int SDL_RenderFillRects(SDL_Renderer* renderer, const SDL_Rect* rects, int count) {
  return Sdl<&SDL_RenderFillRects>("SDL_RenderFillRects")(renderer, rects, count);
}
int SDL_RenderFlush(SDL_Renderer* renderer) {
  return Sdl<&SDL_RenderFlush>("SDL_RenderFlush")(renderer);
}
// SDL 2.0.18 brought this function, the version Required names in its message. SdlRuntime::Load
// only opens the libraries, so with an older SDL it can still succeed, and the process ends at the
// first call here.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices) {
  return Sdl<&SDL_RenderGeometry>("SDL_RenderGeometry")(renderer, texture, vertices, num_vertices,
                                                        indices, num_indices);
}
void SDL_RenderPresent(SDL_Renderer* renderer) {
  return Sdl<&SDL_RenderPresent>("SDL_RenderPresent")(renderer);
}
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                         int pitch) {
  return Sdl<&SDL_RenderReadPixels>("SDL_RenderReadPixels")(renderer, rect, format, pixels, pitch);
}
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  return Sdl<&SDL_RenderSetClipRect>("SDL_RenderSetClipRect")(renderer, rect);
}
// Hints live inside the library, so setting one opens it even when no window or device follows.
SDL_bool SDL_SetHint(const char* name, const char* value) {
  return Sdl<&SDL_SetHint>("SDL_SetHint")(name, value);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
  return Sdl<&SDL_SetRenderDrawBlendMode>("SDL_SetRenderDrawBlendMode")(renderer, blendMode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return Sdl<&SDL_SetRenderDrawColor>("SDL_SetRenderDrawColor")(renderer, r, g, b, a);
}
int SDL_SetSurfaceBlendMode(SDL_Surface* surface, SDL_BlendMode blendMode) {
  return Sdl<&SDL_SetSurfaceBlendMode>("SDL_SetSurfaceBlendMode")(surface, blendMode);
}
int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
  return Sdl<&SDL_SetTextureAlphaMod>("SDL_SetTextureAlphaMod")(texture, alpha);
}
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
  return Sdl<&SDL_SetTextureBlendMode>("SDL_SetTextureBlendMode")(texture, blendMode);
}
int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b) {
  return Sdl<&SDL_SetTextureColorMod>("SDL_SetTextureColorMod")(texture, r, g, b);
}
int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
  return Sdl<&SDL_SetTextureScaleMode>("SDL_SetTextureScaleMode")(texture, scaleMode);
}
int SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
  return Sdl<&SDL_SetWindowFullscreen>("SDL_SetWindowFullscreen")(window, flags);
}
void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
  return Sdl<&SDL_SetWindowIcon>("SDL_SetWindowIcon")(window, icon);
}
void SDL_StartTextInput() {
  return Sdl<&SDL_StartTextInput>("SDL_StartTextInput")();
}
void SDL_StopTextInput() {
  return Sdl<&SDL_StopTextInput>("SDL_StopTextInput")();
}
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
  return Sdl<&SDL_UpdateTexture>("SDL_UpdateTexture")(texture, rect, pixels, pitch);
}
// SDL_BlitSurface is a macro for this name in SDL2's headers, so code that writes SDL_BlitSurface
// arrives here. dstrect isn't const because SDL writes the clipped rectangle back to it.
int SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect) {
  return Sdl<&SDL_UpperBlit>("SDL_UpperBlit")(src, srcrect, dst, dstrect);
}
// Even this question opens SDL when it isn't open yet. SdlRuntime::Loaded answers without opening
// anything, so it is the one to ask first where a headless run may pass.
Uint32 SDL_WasInit(Uint32 flags) {
  return Sdl<&SDL_WasInit>("SDL_WasInit")(flags);
}
void TTF_CloseFont(TTF_Font* font) {
  return Ttf<&TTF_CloseFont>("TTF_CloseFont")(font);
}
int TTF_Init() {
  return Ttf<&TTF_Init>("TTF_Init")();
}
TTF_Font* TTF_OpenFont(const char* file, int ptsize) {
  return Ttf<&TTF_OpenFont>("TTF_OpenFont")(file, ptsize);
}
// Like any other first call, this one opens SDL2_ttf if it isn't open. SdlRuntime::Loaded speaks
// for SDL2 alone, so its true doesn't prove that SDL2_ttf was opened or initialised.
void TTF_Quit() {
  return Ttf<&TTF_Quit>("TTF_Quit")();
}
// The caller owns the returned surface and frees it with SDL_FreeSurface, which goes through the
// other helper to libSDL2.
SDL_Surface* TTF_RenderUTF8_Blended_Wrapped(TTF_Font* font, const char* text, SDL_Color fg,
                                            Uint32 wrapLength) {
  return Ttf<&TTF_RenderUTF8_Blended_Wrapped>("TTF_RenderUTF8_Blended_Wrapped")(font, text, fg,
                                                                                wrapLength);
}
void TTF_SetFontOutline(TTF_Font* font, int outline) {
  return Ttf<&TTF_SetFontOutline>("TTF_SetFontOutline")(font, outline);
}
// This needs SDL2_ttf 2.20, which sets the minimum named in Required's message. With an older
// library the other TTF_ functions may work until the first call here ends the process.
void TTF_SetFontWrappedAlign(TTF_Font* font, int align) {
  return Ttf<&TTF_SetFontWrappedAlign>("TTF_SetFontWrappedAlign")(font, align);
}

}  // extern "C"
