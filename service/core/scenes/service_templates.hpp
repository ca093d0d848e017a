#pragma once

namespace engine {
class CodeTemplates;
}

namespace KWO {

// The service layer's own templates, made in code: "FadeScreen" (a
// full-screen black fade with the loading UI as its inactive children) and
// "ServiceMessage" (one line of text). A template file of the same path wins.
void AddServiceTemplates(engine::CodeTemplates& templates);

}  // namespace KWO
