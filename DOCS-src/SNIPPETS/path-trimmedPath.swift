Path { path in
    path.addRoundedRect(in: CGRect(x: 5, y: 5, width: 100, height: 40),
                        cornerSize: CGSize(width: 20, height: 50))
    path.addRoundedRect(in: CGRect(x: 0, y: 0, width: 200, height: 50),
                        cornerSize: CGSize(width: 20, height: 50))
}
.trimmedPath(from: [FROM], to: [TO])
.stroke(Color.green, lineWidth: 3)
.frame(width: 200, height: 100)
