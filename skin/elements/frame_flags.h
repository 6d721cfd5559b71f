#pragma once
// The frame flags: which caption parts a hosted window has. The caption
// buttons' kinds use the same values, so the buttons' look and the host's
// caption are computed from these alone. Portable (no windows.h). The skin's
// border styles and background modes are paint/skin_styles.h's.
#include <cstdint>

constexpr std::uint32_t FRAME_ICON = 1;         // the skin painter draws the small icon
constexpr std::uint32_t FRAME_TITLE = 2;        // the host has a title label
constexpr std::uint32_t FRAME_CLOSE = 4;        // close button
constexpr std::uint32_t FRAME_MAXIMIZE = 8;     // maximise/restore button; maximise by double click
constexpr std::uint32_t FRAME_MINIMIZE = 16;    // minimise button
constexpr std::uint32_t FRAME_CUSTOM1 = 32;     // custom caption buttons
constexpr std::uint32_t FRAME_CUSTOM2 = 64;
constexpr std::uint32_t FRAME_CUSTOM3 = 128;
constexpr std::uint32_t FRAME_CUSTOM4 = 256;
constexpr std::uint32_t FRAME_FROM_STYLES = 1024;  // attach: icon, title, close, and the boxes the styles have
