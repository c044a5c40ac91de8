// The arc starts at the start angle and turns by delta.
Path { path in
    path.addRelativeArc(center: CGPoint(x: [CENTERX], y: [CENTERY]),
                        radius: [RADIUS],
                        startAngle: .degrees([START]),
                        delta: .degrees([DELTA]),
                        transform: CGAffineTransform(scaleX: [SCALEX], y: [SCALEY]))
}
.stroke(Color.green, lineWidth: 3)
.frame(width: 200, height: 200)
.overlay(Rectangle().strokeBorder(Color.gray, lineWidth: 1))
