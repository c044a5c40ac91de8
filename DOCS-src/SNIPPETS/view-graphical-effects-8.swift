Image("balloon-300")
    .grayscale([AMOUNT])
