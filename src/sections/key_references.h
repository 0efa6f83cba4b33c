/*
 * Declares the key references section's editor and preview, together with the body, label and
 * entry pieces they are built from, so other code can call those pieces directly.
 */
#pragma once

#include "model/project.h"
#include "sections/section_ui.h"

#include <cstddef>

namespace tessarel {

void edit_key_references(References& key_references, const SectionUi& ui, bool edit_section_titles);
void preview_key_references(const References& key_references, const SectionUi& ui);

void show_key_references_body(References& key_references, const SectionUi& ui, bool edit_section_titles);
void show_key_references_label();
void show_key_reference_entry(Reference& reference, const SectionUi& ui);

}  // namespace tessarel
