#pragma once
// Dear ImGui's SDL2 backend under whichever name this ImGui ships it:
// imgui_impl_sdl2.h from 1.87 on (Debian 13, Ubuntu 24.04), imgui_impl_sdl.h
// before (Debian 12's 1.86). Both declare the same ImGui_ImplSDL2_* calls.
#if __has_include(<backends/imgui_impl_sdl2.h>)
#include <backends/imgui_impl_sdl2.h>
#elif __has_include(<backends/imgui_impl_sdl.h>)
#include <backends/imgui_impl_sdl.h>
#else
#error "Dear ImGui's SDL2 backend header (backends/imgui_impl_sdl2.h or imgui_impl_sdl.h) is missing"
#endif
