Image("[IMAGE]")
    .contrast([CONTRAST])
