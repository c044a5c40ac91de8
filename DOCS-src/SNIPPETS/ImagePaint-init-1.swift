// The source rectangle is a unit rectangle: 0...1 across the image.
RoundedRectangle(cornerRadius: 25)
    .fill(ImagePaint(image: Image("paint-box-300"),
                     sourceRect: CGRect(x: [X], y: [Y], width: [WIDTH], height: [HEIGHT]),
                     scale: [SCALE]))
    .frame(width: 300, height: 300)
