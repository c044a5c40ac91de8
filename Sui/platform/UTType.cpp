#include "Sui/platform/UTType.h"

namespace sui::platform {

const UTType UTType::image{QStringLiteral("public.image")};
const UTType UTType::plainText{QStringLiteral("public.plain-text")};

} // namespace sui::platform
