// An opaque blur keeps the edges solid instead of fading them out.
Image("balloon-300")
    .blur(radius: [RADIUS], opaque: [OPAQUE])
