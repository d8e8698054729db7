// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::pages {

using widgets::Json;

// The page of the scene's body, framed by its header. The answer sheet, the corner menu and
// the overlays are not a page's; the view adds them.
Json page(const scene::Scene& scene);

// One page per kind of body, each in its own file.
Json page(const scene::Scene& scene, const std::monostate& nothing);
Json page(const scene::Scene& scene, const scene::OpeningScreen& opening);
Json page(const scene::Scene& scene, const scene::RunScreen& run);
Json page(const scene::Scene& scene, const scene::ChoiceScreen& choice);
Json page(const scene::Scene& scene, const scene::IntroScreen& intro);
Json page(const scene::Scene& scene, const scene::QuestionScreen& question);
Json page(const scene::Scene& scene, const scene::EssayScreen& essay);
Json page(const scene::Scene& scene, const scene::FinishScreen& finish);
Json page(const scene::Scene& scene, const scene::ScoreScreen& score);
Json page(const scene::Scene& scene, const scene::AnswerKeyScreen& answerKey);

} // namespace web::pages
