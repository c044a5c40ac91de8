Image("balloon-300")
    .hueRotation(.degrees([ANGLE]))
