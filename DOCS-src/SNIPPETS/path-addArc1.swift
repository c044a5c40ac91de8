Path { path in
    path.addArc(center: CGPoint(x: [CENTERX], y: [CENTERY]),
                radius: [RADIUS],
                startAngle: .degrees([START]),
                endAngle: .degrees([END]),
                clockwise: [CLOCKWISE],
                transform: CGAffineTransform(scaleX: [SCALEX], y: [SCALEY]))
}
.stroke(Color.blue, lineWidth: 3)
.frame(width: 200, height: 200)
.overlay(Rectangle().strokeBorder(Color.gray, lineWidth: 1))
