#pragma once
// The halftoning library's plain entry for tools: one pass mask made from a request, held by a
// container handle, with its rows and geometry. The rows are those of the mask's next position.
#include <cstdint>

struct SMaskParam;
struct SHalftoneMaskContainer;

// False (logged, handle left null) for a null argument or a request the mask rules refuse.
bool halfton_mask_container_create(const SMaskParam* param, SHalftoneMaskContainer** container);
// Rows of Height lines of LineBytes bytes each; positionIndex moves on as the mask's position look-up
// does. Null for a null container or index.
const uint8_t* halfton_mask_data(const SHalftoneMaskContainer* container, int* positionIndex);
// Pixels per mask line, lines, bytes per line; 0 for a null container.
int halfton_mask_width(const SHalftoneMaskContainer* container);
int halfton_mask_height(const SHalftoneMaskContainer* container);
int halfton_mask_line_bytes(const SHalftoneMaskContainer* container);
// Frees the container; false for a null one.
bool halfton_mask_container_relase(SHalftoneMaskContainer* container);
